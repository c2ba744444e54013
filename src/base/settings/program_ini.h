// The program's own settings file, zdrkkv.Ini in the profile. Reads come from memory; a change is saved at once,
// and a save that fails is reported on the error line.
#pragma once

#include <string>
#include <string_view>

#include "base/function_ref.h"
#include "base/settings/ini_file.h"

namespace zk {

FilePath GetZdrkwinIniFileName();

// The first use fills in the install folder of the paths table.
const TZKIniFile& ProgramIniFileOpen();
// Any number of changes with one save. What was edited in the file meanwhile is kept.
void EditProgramIni(FunctionRef<void(TZKIniFile&)> edit);
// Takes over what was edited in the file, as every save does.
void ReloadProgramIni();

// The fallback also replaces an empty value.
std::string Read_Ini_String(std::string_view section, std::string_view key, std::string_view fallback = "");
bool Read_Ini_Bool(std::string_view section, std::string_view key, bool fallback);
int Read_Ini_Integer(std::string_view section, std::string_view key, int fallback);
double Read_Ini_aFloat(std::string_view section, std::string_view key, double fallback);

void Write_Ini_String(std::string_view section, std::string_view key, std::string_view value);
void Write_Ini_Bool(std::string_view section, std::string_view key, bool value);
void Write_Ini_Integer(std::string_view section, std::string_view key, int value);
void Write_Ini_aFloat(std::string_view section, std::string_view key, double value);

void EraseIniSection(std::string_view section);

bool ReadDebugFlag(std::string_view key, bool fallback);
bool InHouseTestingOn();

}  // namespace zk
