// SPDX-License-Identifier: AGPL-3.0-or-later
// Stored charts, relocation and the city list.
#include "Mainp.h"

namespace tavorin {

void TMainForm::OldNatalClick() {}
void TMainForm::OldTransitClick() {}
void TMainForm::Pop2OldNatalClick() {}
void TMainForm::Pop2OldTransitClick() {}
void TMainForm::SaveNatalClick() {}
void TMainForm::SaveTransitClick() {}
void TMainForm::CorrectClick() {}
void TMainForm::MnReloc1Click() {}
void TMainForm::MnReloc2Click() {}
void TMainForm::MnCorrectCityClick() {}
void TMainForm::UpdateStoreMenuState() {}

}  // namespace tavorin
