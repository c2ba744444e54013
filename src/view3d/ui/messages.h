/*
 * Holds the numbered texts of the material windows, the 3D viewer and the shading settings,
 * grouped by the window or task that they serve. In captions, the part before the bar is the short
 * label and the part after it a longer explanation. In the file filters, which are marked
 * Msg::Data, bars instead part labels from patterns. Some texts are the beginning of a line that
 * the caller completes, so their final spaces count. The numbers differ from one another, and a
 * new text needs one that is free.
 */
#pragma once

#include "base/message.h"

namespace zk::msg {
// The rendering preferences
inline constexpr Msg RenderPreferencesTitle{9745, "Rendering Preferences"};
inline constexpr Msg MaterialsGivenBy{9746,
                                      "Materials are given|Which of its properties gives an entity without a "
                                      "material of its own its material"};
// This choice sets objectsByMaterial to true, the next one to false.
inline constexpr Msg MaterialsByColour{9747, "By the colour of the entity"};
inline constexpr Msg MaterialsByLayer{9748, "By the layer of the entity"};

// Giving materials
inline constexpr Msg AssignMaterialsTitle{14500, "Assign Materials"};
inline constexpr Msg AssignedMaterial{14502, "Material|The material of the rows chosen above"};
inline constexpr Msg LoadMaterialButton{14503, "Load Material...|Read a material file, and give it to the rows chosen"};
inline constexpr Msg EditMaterialsButton{14504, "Edit Materials...|Change the materials of the drawing"};
inline constexpr Msg LoadMaterialTitle{14507, "Load Material"};
// Names both causes because the dialog learns only that no material number came back, not why.
inline constexpr Msg MaterialFileUnreadable{14511,
                                            "That file describes no material, or the drawing has no room for it. "
                                            "Nothing was changed."};

// The material editor
inline constexpr Msg MaterialEditorTitle{14512, "Material Editor"};
inline constexpr Msg MaterialNameCaption{14513, "Name"};
inline constexpr Msg MaterialColourCaption{14514, "Colour|The colour of the surface, where it has no texture"};
inline constexpr Msg ChooseColourButton{14515, "Choose...|Choose the colour of the material"};
inline constexpr Msg TextureCaption{14516, "Texture picture|The picture that covers the surface, if any"};
inline constexpr Msg TextureChoose{14517, "Browse...|Choose the texture picture"};
// A smaller value repeats the picture more often: at 0.5 it appears twice along each metre. The
// editor's field takes nothing below 0.000001.
inline constexpr Msg TextureSizeCaption{14520, "Texture size|The length of one repetition of the picture, in metres"};
inline constexpr Msg TextureTitle{14521, "Texture Picture"};
// Pairs of a label and its patterns, each part closed by a bar, the last one too; semicolons
// separate patterns within a pair. There are two pairs here, pictures and all files.
inline constexpr Msg TextureFilter{14522, "Pictures|*.png;*.jpg;*.jpeg;*.bmp|All files|*.*|", Msg::Data};
inline constexpr Msg NewMaterialButton{14523, "New|Add a material to the drawing"};
inline constexpr Msg RemoveMaterialButton{14525, "Remove|Take the chosen material out of the drawing"};

// Assignment files
inline constexpr Msg LoadAssignmentsTitle{14526, "Load Material Assignments"};
inline constexpr Msg SaveAssignmentsTitle{14527, "Save Material Assignments"};
inline constexpr Msg AssignmentFileFilter{14530, "Material assignments|*.dmf|All files|*.*|", Msg::Data};
// With 12 colours the line reads "Colours given a material from the file: 12", so the space at the
// end must stay.
inline constexpr Msg AssignmentsLoaded{14531, "Colours given a material from the file: "};  // joined to their count
inline constexpr Msg AssignmentsSaved{14532, "Material assignments written to "};           // joined to the file's name
// Ends without a space, unlike the two above: the caller adds one itself, and then the text of the
// error.
inline constexpr Msg AssignmentsNotWritten{14533, "The material assignments could not be written. Nothing was saved."};

// The 3D viewer
inline constexpr Msg ViewerTitle{20000, "3D Viewer"};
inline constexpr Msg ViewerTop{20001, "Top|Look down on the model"};
inline constexpr Msg ViewerFront{20002, "Front|Look at the model from the front"};
inline constexpr Msg ViewerSide{20003, "Side|Look at the model from the right"};
inline constexpr Msg ViewerIsometric{20004, "Isometric|Look at the model from above its front left corner"};
inline constexpr Msg ViewerFit{20005, "Fit|Show the whole model (Home, or a double click)"};
inline constexpr Msg ViewerSavePicture{20006, "Save Picture...|Write the picture that the viewer shows to a file"};
// Its number lies outside the run of its neighbours; it stands here beside the button that it
// belongs to.
inline constexpr Msg ViewerPictureSaved{20046, "The viewer's picture was saved as "};  // then the file's name
inline constexpr Msg ViewerClose{20007, "Close|Close the viewer, keeping its view for the next time"};
inline constexpr Msg ViewerNothingToShow{20008,
                                         "There is nothing in 3D to show: no entity here has faces. Nothing was "
                                         "opened."};
inline constexpr Msg ViewerObjectGone{20009, "That entity or symbol is no longer in the drawing. Nothing was opened."};
inline constexpr Msg ViewerHint{20010,
                                "Drag with the left button to turn the model, with the right one to move it; the "
                                "wheel zooms."};
inline constexpr Msg ViewerCameraNotKept{20011,
                                         "The drawing has no room to keep the viewer's view. The viewer was closed "
                                         "all the same."};

// The shading settings
inline constexpr Msg ShadingSettingsTitle{20015, "Shading Settings"};
inline constexpr Msg LampList{20016,
                              "Lamps|The lamps of the drawing; without any, one lamp shines over your left shoulder"};
inline constexpr Msg AddLamp{20017, "Add|Add a lamp to the drawing"};
inline constexpr Msg RemoveLamp{20018, "Remove|Take the chosen lamp out of the drawing"};
// The space at the end parts the word from the number, as in "Lamp 2".
inline constexpr Msg LampName{20019, "Lamp "};  // joined to its number
inline constexpr Msg LampOn{20020, "On|The lamp shines"};
inline constexpr Msg LampKind{20021, "Kind|How the lamp shines"};
inline constexpr Msg LampDistant{20022, "Distant, like the sun"};
inline constexpr Msg LampPoint{20023, "From a point"};
// For a distant lamp the three values point towards the light, not along its rays: NewLamp's -1,
// -2, 3 shines from the front left and above. The explanation covers Y and Z as well, which carry
// none of their own.
inline constexpr Msg LampX{20024, "X|Where the lamp stands, or for a distant one the direction that it shines from"};
inline constexpr Msg LampY{20025, "Y"};
inline constexpr Msg LampZ{20026, "Z"};
inline constexpr Msg LampColour{20027, "Colour|The colour of the lamp's light"};
inline constexpr Msg LampIntensity{20028, "Intensity|How bright the lamp is, in percent"};
inline constexpr Msg AmbientLight{20029, "Ambient light|How bright a face that no lamp reaches is, in percent"};
// The colour and the picture's name are viewer settings, which ApplyShadingSettings writes after
// its undo step is committed, unlike the lamps, the options and the markers.
inline constexpr Msg BackgroundColour{20030, "Background|The colour behind the model in the viewer"};
inline constexpr Msg BackdropFile{20031, "Background picture|The picture behind the model, if it is switched on"};
// This switch is one of the shading options, kept apart from the picture's name: SwitchBackdrop
// turns it off without losing the name.
inline constexpr Msg BackdropOn{20032, "Show the background picture|Draw the picture behind the model"};
inline constexpr Msg BackdropTitle{20033, "Background Picture"};
// The same text as TextureFilter under a number of its own; a picture format added to one has to
// be added to the other by hand.
inline constexpr Msg BackdropFilter{20034, "Pictures|*.png;*.jpg;*.jpeg;*.bmp|All files|*.*|", Msg::Data};
inline constexpr Msg FaceEdges{20035, "Draw the edges|Draw the outlines of the faces over them"};
// Switching this makes the drawing's picture outdated, and so does a change to the lamps while
// their markers show.
inline constexpr Msg LampMarkers{20036, "Show the lamps in the drawing|Mark each lamp where it stands"};
inline constexpr Msg ChooseButton{20037, "Choose...|Choose the colour"};
inline constexpr Msg BrowseButton{20038, "Browse...|Choose the picture"};
}  // namespace zk::msg
