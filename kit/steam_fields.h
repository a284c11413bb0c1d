// The pressure and temperature fields of the steam dialogs (KELSUMO's line, KELVIRAN's
// system): the dialog's own check, then the steam model's, whose refusal is shown on the row
// below the field and the value asked again, as KELDAPON shows its water range.
#pragma once
#include <string>

#include "kit/dialog.h"

namespace tavlor {

float ask_steam_pressure(int row, std::string& text, const NumberCheck& check);
// The temperature of steam at pressure P psig.
float ask_steam_temperature(int row, std::string& text, const NumberCheck& check, float P);

}  // namespace tavlor
