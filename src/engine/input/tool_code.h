// What menu items, toolbar buttons and forms ask for with PostCommand.
#pragma once

namespace zk {

// Menu and toolbar files give these as numbers. Those that the program posts by itself have names.
enum class ToolCode : int {
    LineType = 15,
    ToScale = 19,
    SelectionSets = 61,
    Undo = 119,
    Redo = 120,
    Paste = 122,
    Cut = 123,
    Copy = 124,
    Select = 125,
    PasteText = 126,
    LayerManager = 141,
    WallStyles = 142,
    PlotStampText = 144,
    Hyperlink = 169,
    DoorObject = 195,
    WindowObject = 196,
    AbortToRoot = 1026,
    RedefineSymbol = 5000,
    ReloadSymbol = 5001,
    InsertBrowserSymbol = 5002,
};

}  // namespace zk
