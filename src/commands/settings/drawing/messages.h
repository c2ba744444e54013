// The texts of the settings menu, and of its menus for units and angles.
#pragma once

#include "base/message.h"
#include "base/units/messages.h"
#include "engine/prompts/messages.h"
#include "layers/shared_messages.h"

namespace zk::msg {

// Shown each time the settings menu asks for a key.
inline constexpr Msg ChooseSetting{183, "Choose the setting to change."};
// Measured on the screen and not in the drawing, so the same number covers a larger piece of the
// drawing when it is zoomed out.
inline constexpr Msg AperturePrompt{188, "How far a click may miss, in pixels:"};
inline constexpr Msg SmallestGridPrompt{202, "Smallest grid spacing that is still shown, in pixels:"};
// Names no unit because two prompts share it. AskPanStep takes a percentage, so a quarter is typed
// as 25, while AskColourPush takes a fraction, so a quarter is 0.25.
inline constexpr Msg PanStepPrompt{203, "Size of the step:"};
// The 0 gets no special treatment in SetAutosaveInterval, which stores it like any other number of
// minutes.
inline constexpr Msg AutosavePrompt{643, "Minutes between automatic saves, or 0 for none:"};
// Asked only when the big cursor is switched off. An answer below 1 is stored as 1.
inline constexpr Msg CursorSizePrompt{915, "Length of the cursor's arms, in pixels:"};
inline constexpr Msg DistanceSignsOn{1329, "Distances are shown with their sign."};
inline constexpr Msg DistanceSignsOff{1330, "Distances are shown without a sign."};
// SetFixedOrigin reports one of the two texts that follow: the first once a point is chosen, the
// second both when the user leaves this prompt and when the setting is switched off.
inline constexpr Msg EnterFixedOrigin{538, "Enter the point from which coordinates are to be shown."};
inline constexpr Msg FixedOriginOn{539, "Coordinates are shown from the fixed point."};
inline constexpr Msg FixedOriginOff{540, "Coordinates are shown from the last point."};
inline constexpr Msg FollowGridAngleOn{1582, "Coordinates turn with the grid."};
inline constexpr Msg FollowGridAngleOff{1583, "Coordinates ignore the angle of the grid."};
// ToggleZByLayer picks between this pair after it has loaded or stored the layer's values, so the
// text describes the finished change.
inline constexpr Msg ZByLayerOn{4336, "Every layer keeps its own Z base and Z height."};
inline constexpr Msg ZByLayerOff{4337, "All layers share one Z base and Z height."};

// An empty entry and a cancelled prompt differ: the first goes on to the repeat prompt as an empty
// password, the second leaves the password as it was.
inline constexpr Msg NewPassword{184, "New password, or nothing for none:"};
inline constexpr Msg RepeatPassword{185, "Type it once more:"};
inline constexpr Msg PasswordChanged{186, "The password was changed. It does not encrypt the drawing."};
inline constexpr Msg PasswordsDiffer{187, "The two entries differ. The password was not changed."};
// The 11 repeats PasswordState::LongestPassword, so change both together.
inline constexpr Msg PasswordTooLong{4258, "A password can have at most 11 characters."};

// Each of these texts belongs to one row of UnitSystems in unit_menus.cpp and is reported when
// that row is picked or is in force as the menu opens. This one also describes a unit system that
// has no row, because its row is the first.
inline constexpr Msg InArchitecturalUnits{190, "Distances are in feet, inches and fractions."};
inline constexpr Msg InEngineeringUnits{191, "Distances are in feet, inches and hundredths."};
inline constexpr Msg InDecimalFeet{192, "Distances are in decimal feet."};
inline constexpr Msg InMetres{193, "Distances are in metres."};
inline constexpr Msg InFractionalInches{1165, "Distances are in inches and fractions."};
inline constexpr Msg InDecimalInches{1166, "Distances are in decimal inches."};
inline constexpr Msg InCentimetres{1164, "Distances are in centimetres."};
inline constexpr Msg InMillimetres{1081, "Distances are in millimetres."};
inline constexpr Msg InAutomaticMetric{1238, "Distances are in metres, centimetres or millimetres, by their size."};
inline constexpr Msg InMetresMillimetres{2826, "Distances are in metres, with raised millimetres in dimensions."};
inline constexpr Msg InGroupedMillimetres{2827, "Distances are in millimetres, in groups of three digits."};

inline constexpr Msg ChooseAngleStyle{1113, "Choose how angles are typed and shown."};
inline constexpr Msg InDegreesMinutesSeconds{1111, "Angles are in degrees, minutes and seconds."};
inline constexpr Msg InBearings{1112, "Angles are bearings."};
inline constexpr Msg InDecimalDegrees{1755, "Angles are in decimal degrees."};
inline constexpr Msg InRadians{1756, "Angles are in radians."};
inline constexpr Msg InGrads{1757, "Angles are in grads."};
// No row of AngleStyles uses this text, because compass angles are a combination of settings and
// not a style. ChooseCompass reports it directly, and the menu, when opened again, reports
// InDegreesMinutesSeconds instead.
inline constexpr Msg InCompassAngles{1142, "Angles run clockwise from north, in degrees, minutes and seconds."};
// The toggle behind this pair is left out of the menu while the style is bearings.
inline constexpr Msg AnglesClockwise{54, "Angles run clockwise."};
inline constexpr Msg AnglesAnticlockwise{55, "Angles run anticlockwise."};
// Two points are asked for because only the direction from the first to the second counts, not
// where they lie or how far apart they are.
inline constexpr Msg FirstPointOfZeroAngle{56, "Enter the first point of the direction that is angle zero."};
inline constexpr Msg SecondPointOfZeroAngle{57, "Enter the second point of the direction that is angle zero."};

}  // namespace zk::msg

namespace zk::lbl {

// As in the display menu, no short name is longer than eight characters, hence "Clockwis" further
// down.
inline constexpr Label Password{70, "Password", "Password", "Have the drawing ask for a password when it is opened"};
inline constexpr Label AngleStyles{474, "Angles", "Angle Style", "Choose how angles are typed and shown"};
inline constexpr Label ValueLists{346, "Lists", "Edit Lists", "Edit the scales and values that prompts offer"};
inline constexpr Label Aperture{72, "Aperture", "Aperture", "Set how far a click or a snap may miss"};
inline constexpr Label SmallestGrid{73, "MinGrid", "Smallest Grid", "Set how dense a grid may be and still be shown"};
// The user deals in percent, but the setting is kept as a fraction: 25 percent is stored as 0.25.
inline constexpr Label PanStep{75, "PanStep", "Pan Step", "Set the percentage of the window that an arrow key pans"};
inline constexpr Label Autosave{250, "Autosave", "Autosave", "Set the minutes between automatic saves"};
// Switching this off leads on to msg::CursorSizePrompt, so that the smaller cursor gets a length.
inline constexpr Label BigCursor{74, "BigCurs", "Big Cursor", "Let the cursor span the whole window"};
inline constexpr Label DistanceSigns{608, "Signs", "Show Signs", "Show negative distances with their sign"};
inline constexpr Label FixedOrigin{17, "FixedRef", "Fixed Reference", "Show coordinates from a point of your choice"};
inline constexpr Label FollowGridAngle{641, "GridAxes", "Grid Axes", "Let coordinates turn with the grid"};
inline constexpr Label ZByLayer{1206, "ZByLayer", "Z by Layer", "Let every layer keep its own Z base and Z height"};

inline constexpr Label DegreesMinutesSeconds{475, "DegMin", "Degrees Minutes", "Use degrees, minutes and seconds"};
inline constexpr Label Bearings{476, "Bearings", "Bearings", "Use bearings from north or south"};
inline constexpr Label DecimalDegrees{530, "DecDeg", "Decimal Degrees", "Use degrees with decimals"};
inline constexpr Label Radians{498, "Radians", "Radians", "Use radians with decimals"};
// With 400 grads to a full turn, a right angle is 100 grads.
inline constexpr Label Grads{497, "Grads", "Grads", "Use grads, 400 to a full turn"};
// Sets degrees, minutes and seconds, with zero at north and angles running clockwise, so that east
// reads as 90 degrees.
inline constexpr Label CompassAngles{549, "Compass", "Compass",
                                     "Use degrees, minutes and seconds, clockwise from north"};
inline constexpr Label ClockwiseAngles{682, "Clockwis", "Clockwise", "Let angles run clockwise"};
// "Show" means that the user points out the direction in the drawing, with two points.
inline constexpr Label ZeroAngle{501, "ZeroAng", "Zero Angle", "Show the direction that is angle zero"};

}  // namespace zk::lbl
