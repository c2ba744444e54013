#include "macro/builtins/program_builtins.h"

#include <array>
#include <charconv>
#include <string>

#include "base/files/profile.h"
#include "base/settings/ini_file.h"
#include "base/text/code_page.h"
#include "base/text/numbers.h"
#include "macro/builtins/builtin_args.h"
#include "macro/machine/macro_machine.h"
#include "platform/break_poll.h"
#include "platform/program_start.h"

namespace zk {
namespace {

using M = MacroMachine;

// The strings of this family are bare addresses, without the bounds of their variables.
constexpr std::size_t BareStringLength = 255;

std::string PopBareString(M& m) { return m.Memory().MacroGetStr(m.Stack().PopAddr(), BareStringLength); }

std::int16_t Low16(int value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value)); }

void StartProgram(M& m) {
    const MacroAddr result = m.Stack().PopAddr();
    // The bounds of these variables are taken and not used: each is read as far as its own length says.
    const auto text = [&m] { return m.Memory().MacroGetStr(PopStringArgument(m).address, BareStringLength); };
    const std::string parameters = text();
    const std::string program = text();
    const std::string folder = text();
    m.Memory().PutInt(result, Low16(ExecProg(folder, program, parameters)));
    // The start is told through the result alone.
    m.Stack().PushInt(1);
}

void RunProgramAndWait(M& m) {
    const MacroAddr result = m.Stack().PopAddr();
    m.Stack().PopInt();  // the window state, which the desktop chooses here
    const std::string command = PopBareString(m);
    m.Memory().PutInt(result, Low16(WinExecAndWait(command, DeliverPendingEvents)));
}

// The file, section and key under every INI built-in, popped from the key down.
struct IniKey {
    FilePath file;
    std::string section;
    std::string key;
};

IniKey PopIniKey(M& m) {
    const std::string key = PopBareString(m);
    const std::string section = PopBareString(m);
    return {.file = MacroIniFile(PopBareString(m)), .section = section, .key = key};
}

// A file that cannot be read reads as an empty one, and so gives every default.
TZKIniFile Load(const FilePath& file) {
    Result<TZKIniFile> ini = TZKIniFile::Load(file);
    return ini ? std::move(*ini) : TZKIniFile{};
}

template <class Write>
void WriteKey(const IniKey& at, Write write) {
    Result<TZKIniFile> ini = TZKIniFile::Load(at.file);
    // A file that is there but cannot be read is left alone rather than written over.
    if (!ini) return;
    write(*ini);
    (void)ini->Save(at.file);
}

std::string ReadText(const IniKey& at, std::string_view fallback) {
    const TZKIniFile ini = Load(at.file);
    const auto value = ini.Find(at.section, at.key);
    return std::string(value ? *value : fallback);
}

// General form with seven significant digits, the form in which reals are written to INI files.
std::string RealText(double value) {
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, 7);
    return {text.data(), written.ptr};
}

void WriteStringKey(M& m) {
    const std::string value = PopBareString(m);
    const IniKey at = PopIniKey(m);
    WriteKey(at, [&](TZKIniFile& ini) { ini.WriteString(at.section, at.key, value); });
}

void ReadStringKey(M& m) {
    const MacroAddr result = m.Stack().PopAddr();
    const std::string fallback = PopBareString(m);
    const IniKey at = PopIniKey(m);
    m.Memory().PutStr(result, ReadText(at, fallback));
}

void WriteBoolKey(M& m) {
    const bool value = m.Stack().PopBool();
    const IniKey at = PopIniKey(m);
    WriteKey(at, [&](TZKIniFile& ini) { ini.WriteBool(at.section, at.key, value); });
}

void ReadBoolKey(M& m) {
    const MacroAddr result = m.Stack().PopAddr();
    const bool fallback = m.Stack().PopBool();
    const IniKey at = PopIniKey(m);
    m.Memory().PutByte(result, Load(at.file).ReadBool(at.section, at.key, fallback) ? 1 : 0);
}

void WriteIntegerKey(M& m) {
    const int value = m.Stack().PopInt();
    const IniKey at = PopIniKey(m);
    WriteKey(at, [&](TZKIniFile& ini) { ini.WriteInteger(at.section, at.key, value); });
}

void ReadIntegerKey(M& m) {
    const MacroAddr result = m.Stack().PopAddr();
    const int fallback = m.Stack().PopInt();
    const IniKey at = PopIniKey(m);
    m.Memory().PutInt(result, Low16(Load(at.file).ReadInteger(at.section, at.key, fallback)));
}

void WriteRealKey(M& m) {
    const double value = m.Stack().PopReal();
    const IniKey at = PopIniKey(m);
    WriteKey(at, [&](TZKIniFile& ini) { ini.WriteString(at.section, at.key, RealText(value)); });
}

void ReadRealKey(M& m) {
    const MacroAddr result = m.Stack().PopAddr();
    const double fallback = m.Stack().PopReal();
    const IniKey at = PopIniKey(m);
    m.Memory().PutReal(result, PasStrToRealDef(ReadText(at, RealText(fallback)), fallback));
}

// An argument of the given size on top of four integers: taken, and nothing done.
template <std::size_t TopBytes>
void TakeAndDoNothing(M& m) {
    std::array<std::byte, TopBytes> top;
    m.Stack().PopBlock(top.data(), top.size());
    for (int i = 0; i < 4; ++i) m.Stack().PopInt();
}

// A version that compiled macros still compare with; compared as the single that the macro pushes.
constexpr float VersionLimit = 7.01f;

constexpr OpTable E223 = OpTable::Escape223;
constexpr OpTable E224 = OpTable::Escape224;

constexpr BuiltinOp Ops[] = {
    {E223, 55, StartProgram},
    {E223, 120, RunProgramAndWait},
    {E223, 112, WriteStringKey},
    {E223, 113, ReadStringKey},
    {E223, 114, WriteBoolKey},
    {E223, 115, ReadBoolKey},
    {E223, 116, WriteIntegerKey},
    {E223, 117, ReadIntegerKey},
    {E223, 118, WriteRealKey},
    {E223, 119, ReadRealKey},
    {E224, 187, [](M& m) { m.Stack().PushInt(1); }},
    {E224, 188, [](M& m) { m.Stack().PushInt(0); }},
    {E224, 189, [](M& m) { m.Stack().PushBool(m.Stack().PopInt() == 0); }},
    {E224, 186, [](M& m) { m.Stack().PushBool(static_cast<float>(m.Stack().PopReal()) <= VersionLimit); }},
    {E224, 180,
     [](M& m) {
         m.Memory().PutInt(m.Stack().PopAddr(), 1);
         m.Memory().PutInt(m.Stack().PopAddr(), 1);
     }},
    {E224, 206, TakeAndDoNothing<sizeof(MacroAddr)>},
    {E224, 211, TakeAndDoNothing<1>},
    {E224, 213, TakeAndDoNothing<1>},
};

}  // namespace

FilePath MacroIniFile(std::string_view name) {
    const FilePath file = WithSlashes(FilePath(ToUtf8(name)));
    return ResolveName(file.has_parent_path() ? file : GetExeDir() / file);
}

std::span<const BuiltinOp> MacroProgramOps() { return Ops; }

}  // namespace zk
