// SPDX-License-Identifier: AGPL-3.0-or-later
// Picture and text export and printing.
#include "Mainp.h"

namespace tavorin {

void TMainForm::MnClipboard1Click() {}
void TMainForm::MnClipboard2Click() {}
void TMainForm::MnSaveBmpClick() {}
void TMainForm::Pop1ClipClick() {}
void TMainForm::Pop1SaveBmpClick() {}
void TMainForm::MnSompusFileClick() {}
void TMainForm::Pop2TextClick() {}
void TMainForm::MnPrintChartClick() {}
void TMainForm::Pop1PrintClick() {}
void TMainForm::MnPrintSompusClick() {}
void TMainForm::Pop2PrintClick() {}
void TMainForm::MnPrintSetupClick() {}
void TMainForm::UpdateExportMenuState() {}

}  // namespace tavorin
