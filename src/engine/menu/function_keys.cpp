/*
 * Keeps two sets of function key labels for each drawing: a draft that commands fill in, and the
 * menu that is shown. The usual order is Lblsinit, then the setters, then lblson, which copies the
 * draft across; until that call the setters change nothing on the panel. The title, the context
 * toolbar and HideLbl reach the shown menu directly. Changes to the current drawing's shown texts
 * and keys go through Show, which signals listeners only when the value differs.
 */
#include "engine/menu/function_keys.h"

#include <fmt/format.h>

#include "base/text/label_files.h"
#include "base/text/messages.h"
#include "base/text/strings.h"
#include "engine/menu/messages.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

struct FunctionKeys {
    std::array<KeyLabel, FunctionKeyCount> draft;
    TSavedLabels shown;
};

FunctionKeys& KeysOf(Drawing* drawing) {
    static FunctionKeys withoutDrawing;
    return drawing ? drawing->Get<FunctionKeys>() : withoutDrawing;
}

FunctionKeys& Keys() { return KeysOf(FindCurrentDrawing()); }

bool IsKeyNumber(int key) { return key >= 1 && key <= FunctionKeyCount; }

// What is written to a key that does not exist is lost, and reading one gives a hidden key.
KeyLabel& Draft(int key) {
    // Emptied on each stray access, so what one caller writes to key 0 or 21 does not reach the
    // next reader.
    static KeyLabel nowhere;
    return IsKeyNumber(key) ? Keys().draft[static_cast<std::size_t>(key - 1)] : nowhere = {};
}

template <class T>
void Show(T& shown, T wanted) {
    if (shown == wanted) return;
    // The new value is stored before the signal, so listeners that read ShownLabels see it.
    shown = std::move(wanted);
    ShownLabelsChanged()();
}

// The keys that came from the label files take their texts as the files give them now.
void Relabel(std::array<KeyLabel, FunctionKeyCount>& keys) {
    for (KeyLabel& key : keys) {
        if (key.labelNumber == 0 || !key.IsShown()) continue;
        const Label label{key.labelNumber, "", "", ""};
        key.caption = LblGetText(label);
        key.hint = key.available ? LblGetHint(label) : GetMsg(msg::NotAvailable) + key.caption;
    }
}

void Relabel(TSavedLabels& labels) {
    Relabel(labels.keys);
    if (labels.titleTag != 0) labels.title = LblGetText(Label{labels.titleTag, "", "", ""});
}

}  // namespace

const TSavedLabels& ShownLabels() { return Keys().shown; }

Signal<>& ShownLabelsChanged() {
    static Signal<> changed;
    return changed;
}

std::string FunctionKeyName(int key) {
    // Key 10 gives F0, 11 gives S1 and 20 gives S0, as the remainder is 0 on the last key of each
    // row.
    return fmt::format("{}{}", key <= FunctionKeysPerRow ? 'F' : 'S', key % FunctionKeysPerRow);
}

void Lblsinit() { Keys().draft = {}; }

void Lblset(int key, std::string_view caption, std::string_view hint, KeyLook look) {
    if (Trim(caption).empty()) return;
    KeyLabel& label = Draft(key);
    label = {std::string(caption), std::string(hint), look, false, label.labelNumber};
}

void Lblset(int key, KeyLabel label) { Draft(key) = std::move(label); }

void Lblseti(int key, Label label, KeyLook look) {
    Lblset(key, LblGetText(label), LblGetHint(label), look);
    Draft(key).labelNumber = label.number;
}

void Lblsett(int key, std::string_view caption, bool on, std::string_view hint) {
    Lblset(key, caption, hint, SwitchLook(on));
}

void lblsetti(int key, Label label, bool on) { Lblseti(key, label, SwitchLook(on)); }

void LblMsg(int key, std::string_view hint) { Draft(key).hint = hint; }

void MarkLbl(int key) { Draft(key).marked = true; }

void SetLblSwitch(int key, bool on) { Draft(key).look = SwitchLook(on); }

void lblson() { Show(Keys().shown.keys, Keys().draft); }

void lblson1() {
    Lblseti(FunctionKeyCount, lbl::Exit);
    lblson();
}

void lblsinit1() {
    Lblsinit();
    lblson1();
}

void HideLbl(int key) {
    // The shown array is indexed directly below, without Draft's check.
    if (!IsKeyNumber(key)) return;
    // Cleared here too, or the next lblson would bring the key back.
    Draft(key) = {};
    Show(Keys().shown.keys[static_cast<std::size_t>(key - 1)], {});
}

void wrtlvl(std::string_view title, int tag) {
    // Set first, so listeners to the title change already find the matching tag. A new tag under
    // the same text sends no signal.
    Keys().shown.titleTag = tag;
    Show(Keys().shown.title, std::string(title));
}

void wrtlvli(Label title) { wrtlvl(LblGetText(title), title.number); }

void SetContextToolbar(int page) { Show(Keys().shown.contextToolbar, page); }

std::string GetLblCaption(int key) { return Draft(key).caption; }

std::string GetLblHint(int key) { return Draft(key).hint; }

bool LblIsOn(int key) { return Draft(key).look == KeyLook::SwitchOn; }

std::string GetMenuLevelText() { return ShownLabels().title; }

void RelabelShownKeys(int labelNumber) {
    // 0 marks captions from elsewhere, and would match all of those.
    if (labelNumber == 0) return;
    const Label label{labelNumber, "", "", ""};
    const auto relabel = [&](std::array<KeyLabel, FunctionKeyCount>& keys) {
        for (KeyLabel& key : keys) {
            if (key.labelNumber != labelNumber || !key.IsShown()) continue;
            key.caption = LblGetText(label);
            key.hint = LblGetHint(label);
        }
    };
    relabel(Keys().draft);
    // Changed in a copy, so that Show can compare it with the old keys and signal once.
    std::array<KeyLabel, FunctionKeyCount> shown = Keys().shown.keys;
    relabel(shown);
    Show(Keys().shown.keys, shown);
    if (GetMenuTitleTag() == labelNumber) wrtlvl(LblGetText(label), labelNumber);
}

void RelabelAllKeys(Drawing* drawing) {
    FunctionKeys& keys = KeysOf(drawing);
    Relabel(keys.draft);
    TSavedLabels shown = keys.shown;
    Relabel(shown);
    // Only the current drawing's menu is on the panel.
    if (drawing == FindCurrentDrawing()) {
        Show(keys.shown, std::move(shown));
    } else {
        keys.shown = std::move(shown);
    }
}

int GetMenuTitleTag() { return ShownLabels().titleTag; }

void SyncToggleLbls() {
    const TDrawingVars& vars = CurrentDrawing().Vars();
    const std::pair<Label, bool> switches[] = {
        {lbl::LayerSearch, vars.selection.allLayers},         {lbl::JoinWallEnds, vars.walls.ends == WallEnds::Join},
        {lbl::CapWallEnds, vars.walls.ends == WallEnds::Cap}, {lbl::JoinWallObjects, vars.objects.joinWalls},
        {lbl::CapWallObjects, vars.objects.capWalls},
    };
    for (KeyLabel& key : Keys().draft) {
        // A key has to look like a switch and carry one of these label numbers; the rest keep
        // their look.
        if (key.look != KeyLook::SwitchOn && key.look != KeyLook::SwitchOff) continue;
        for (const auto& [label, on] : switches) {
            if (key.labelNumber == label.number) key.look = SwitchLook(on);
        }
    }
    lblson();
}

TSavedLabels SaveLblState() {
    TSavedLabels saved = ShownLabels();
    // The draft is saved instead of the shown keys, so labels set but not yet shown survive the
    // interposed command.
    saved.keys = Keys().draft;
    saved.labelTexts = LabelTextsVersion();
    return saved;
}

void RestoreLblState(const TSavedLabels& saved, ShowLabels show) {
    TSavedLabels restored = saved;
    if (restored.labelTexts != LabelTextsVersion()) Relabel(restored);
    // The shown menu carries 0 here; a leftover version would make equal menus compare as
    // different and signal for nothing.
    restored.labelTexts = 0;
    Keys().draft = restored.keys;
    if (show == ShowLabels::Yes) Show(Keys().shown, restored);
    // Needed for ShowLabels::No, where the shown title and keys stay as they are; after Yes it
    // finds no difference.
    SetContextToolbar(restored.contextToolbar);
}

}  // namespace zk
