/*
 * Holds the numbered texts of the shading commands: reports and questions as Msg, and menu keys as
 * Label. No number occurs twice across the two groups.
 */
#pragma once

#include "base/message.h"

namespace zk::msg {
inline constexpr Msg Shading{9639, "Shading the view... Press Esc to stop."};
// Shown for every outcome other than a finished shading; the partial picture is still displayed
// and kept for saving.
inline constexpr Msg ShadingStopped{9642, "The shading was stopped. The picture shows what was shaded so far."};
inline constexpr Msg ShadingDone{9643, "The shaded picture lies over the drawing until you close it."};
inline constexpr Msg NoShadedPicture{9644, "Nothing has been shaded yet. Choose Shade first."};
// Pairs of a description and a pattern, parted by bars. The bars and patterns must survive any
// rewording. PNG comes first, which matches the ending added to a name typed without one.
inline constexpr Msg ShadedPictureFilter{9645, "PNG pictures (*.png)|*.png|BMP pictures (*.bmp)|*.bmp"};
inline constexpr Msg ShadedPictureTitle{9646, "Save the Shaded Picture"};
// Ends in a space and without a full stop, because the file's name and a closing text are joined
// on.
inline constexpr Msg ShadedPictureSaved{9647, "The shaded picture was saved as "};  // then the file's name
inline constexpr Msg NoPictureFormat{9648, "Pictures cannot be written in that format. Nothing was saved."};
inline constexpr Msg ChooseShading{9649, "Choose Shade to shade the view, or save the last shaded picture."};
// The ampersand marks the letter that works as the button's access key, here S, and C on the next.
inline constexpr Msg SaveShadedButton{9653, "&Save Picture..."};
inline constexpr Msg CloseShadedButton{9654, "&Close"};
inline constexpr Msg ShadingSettingsNotKept{20014,
                                            "The drawing has no room for all of the shading settings. Those that "
                                            "did not fit are as they were."};
inline constexpr Msg NoBackdropNamed{20039,
                                     "The viewer settings name no background picture, so none is shown. Choose one "
                                     "in the shading settings."};
inline constexpr Msg BackdropMissing{20040, "The background picture stays off: there is no file "};  // then its name
inline constexpr Msg BackdropShown{20041, "The background picture is drawn behind the model."};
inline constexpr Msg BackdropHidden{20042, "The background picture is no longer drawn behind the model."};
}  // namespace zk::msg

namespace zk::lbl {
// Each label has a number, a short and a longer name, and a line of help.
inline constexpr Label Shading{9636, "Shading", "Shading", "Shade the model, and keep the pictures"};
inline constexpr Label ShadeNow{9637, "Shade", "Shade", "Shade what the view shows"};
inline constexpr Label SaveShaded{9638, "Save", "Save Picture", "Save the last shaded picture as a file"};
inline constexpr Label ShadingSettingsKey{20013, "Settings", "Shading Settings",
                                          "Choose the lamps, the background and the edges of shadings"};
}  // namespace zk::lbl
