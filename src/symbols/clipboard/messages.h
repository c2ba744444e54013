// The messages of the clipboard.
#pragma once

#include "base/message.h"

namespace zk::msg {

// The dot is part of the text, so it goes straight onto a file name without one.
inline constexpr Msg ClipFileExtension{1196, ".clipbook", Msg::Data};
// The program's own type on the desktop's clipboard, before its version; another program's type that turns a pasted
// picture upside down.
inline constexpr Msg OwnClipTypeName{4793, "application/x-zandrik-clip;version=", Msg::Data};
inline constexpr Msg FlipPasteTypeName{4414, "application/x-zandrik-flip-y", Msg::Data};
// The text begins with a space because the number is put directly in front: "12 entities were cut
// to the clipboard."
inline constexpr Msg CutMany{3017, " entities were cut to the clipboard."};  // after the count
// For a count of exactly one; zero takes the plural in English.
inline constexpr Msg CutOne{3018, " entity was cut to the clipboard."};
inline constexpr Msg CopiedMany{3014, " entities were copied to the clipboard."};
inline constexpr Msg CopiedOne{3015, " entity was copied to the clipboard."};
// Ends in a colon and a space, so the detail is added directly behind it. The text promises that
// nothing was cut, so it is true only if the file is written before any entity is removed.
inline constexpr Msg ClipNotWritten{9376, "The clipboard file could not be written, so nothing was cut: "};
// Holds only while the drawing is still untouched, as the text says so to the user.
inline constexpr Msg ClipSymbolNotMade{9377,
                                       "The selection could not be made into clipboard content. Nothing was changed."};
// Serves cutting and copying alike, so the wording must fit both.
inline constexpr Msg NothingSelectedToCopy{9378,
                                           "Nothing is selected for the clipboard. Select first, then cut or copy."};

// Paste Special
inline constexpr Msg PasteSpecialTitle{3968, "Paste Special"};
inline constexpr Msg OwnClipFormat{9379, "Zandrik entities"};
inline constexpr Msg PictureFormat{3485, "Picture"};
inline constexpr Msg DrawingFormat{3028, "SVG picture"};
inline constexpr Msg PicturesAsEntities{9380, "Pasting a picture from another program"};
inline constexpr Msg MetafileFormat{9382, "Metafile picture"};

// Pasting a picture from another program
inline constexpr Msg UnknownPasteError{9381, "Unknown Paste Error"};
inline constexpr Msg PasteUpsideDown{3029,
                                     "The picture is pasted with its y axis pointing down, as the other program "
                                     "keeps it."};
inline constexpr Msg PasteUpright{3030, "The picture is pasted upright."};
inline constexpr Msg EnterPictureScale{3031, "Enter the factor by which the picture is enlarged:"};
// Unlike PictureNotRead, this is for a picture that was read but has nothing to draw; the text
// still asks for a place or a setting, so the paste is not over.
inline constexpr Msg EmptyPicture{3032,
                                  "The picture holds nothing that can be drawn. Click where it goes, or choose "
                                  "a setting."};
inline constexpr Msg PictureNotRead{3033, "The picture could not be read. Nothing was pasted."};
// Pasting depends on the saved file: without one there is no paste.
inline constexpr Msg PictureNotSaved{14300,
                                     "The picture on the clipboard was not saved to a file, so it was not pasted."};
inline constexpr Msg PastedPictureName{14301, "pasted picture", Msg::Data};  // proposed for its file

}  // namespace zk::msg

namespace zk::lbl {

// Shares its name with the message in zk::msg, so code that opens both namespaces must qualify it.
inline constexpr Label PasteUpsideDown{1001, "Flip", "Keep Y Down", "Paste the picture with its y axis pointing down"};
inline constexpr Label PastePicture{1006, "Picture", "Paste Picture", "Place the picture from the clipboard"};

}  // namespace zk::lbl
