// What the fill tool, the fill dialog and the placing of images tell the user.
#pragma once

#include "base/message.h"

namespace zk::msg {

// The fill tool
inline constexpr Msg SelectToFill{3670, "fill, or in remove mode to clear"};  // ends "Select the entity to ..."
inline constexpr Msg TheAreaToFill{3671, "the area to fill."};                // ends "Click the first point of ..."
// Joined with BoundaryIsShown or BoundaryIsHidden: "The outline of new fills is shown."
inline constexpr Msg FillOutlineIs{3669, "The outline of new fills is "};

// The fill dialog
inline constexpr Msg FillDialogTitle{3668, "Fill"};
inline constexpr Msg FillPreviewCaption{3330, "Preview"};
inline constexpr Msg BrushFillCaption{3664, "Colour and pattern"};
inline constexpr Msg FillColourCaption{3665, "Fill colour"};
inline constexpr Msg BrushPatternCaption{3666, "Pattern"};
inline constexpr Msg PatternColourCaption{3667, "Pattern colour"};
inline constexpr Msg ColourOfEntity{3806, "The entity's colour"};
inline constexpr Msg ImageFillCaption{3672, "Image"};
inline constexpr Msg FillWithBrush{3673, "Fill with a colour or pattern"};
inline constexpr Msg FillWithImage{3674, "Fill with an image"};
inline constexpr Msg KeepImageAspect{-911, "Keep the image's proportions"};
inline constexpr Msg BrowseImageCaption{-912, "Browse...|Choose the image file"};
inline constexpr Msg ChooseImageTitle{3455, "Choose an Image"};
// The brush patterns, in the order of their numbers
inline constexpr Msg PatternSolid{3807, "Solid"};
inline constexpr Msg PatternHorizontal{3808, "Horizontal lines"};
inline constexpr Msg PatternVertical{3809, "Vertical lines"};
inline constexpr Msg PatternForwardDiagonal{3810, "Diagonal lines falling to the right"};
inline constexpr Msg PatternBackDiagonal{3811, "Diagonal lines rising to the right"};
inline constexpr Msg PatternCross{3812, "Cross"};
inline constexpr Msg PatternDiagonalCross{3813, "Diagonal cross"};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label ImageFillTitle{1091, "Image", "Image Fill", "Fill areas with an image"};
inline constexpr Label SolidFillTitle{1092, "Fill", "Solid Fill", "Fill areas with a colour or a pattern"};
inline constexpr Label FillOutline{1073, "Outline", "Fill Outline", "Choose whether new fills show their outline"};
inline constexpr Label FillSettings{1149, "Settings", "Fill Settings", "Choose the colour, pattern or image of fills"};
inline constexpr Label RemoveFills{1074, "Remove", "Remove Fills", "Take the fill off what you select"};

}  // namespace zk::lbl

namespace zk::msg {

// Placing an image
inline constexpr Msg ImageFirstCorner{3483, "Click a corner of the image."};
inline constexpr Msg ImageSecondCorner{3484, "Click the opposite corner of the image."};
inline constexpr Msg ImageNameTooLong{
    3731, "That file name is longer than 255 characters. Choose a file with a shorter name."};
inline constexpr Msg ImageSizeUnreadable{
    5127, "The size of that image cannot be read, so nothing was placed. Images no longer keep their proportions."};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label KeepAspect{1075, "Aspect", "Keep Aspect", "Keep the proportions of the image"};
inline constexpr Label PasteInstead{-520, "Paste", "Paste", "Paste from the clipboard instead"};

}  // namespace zk::lbl
