// The lines of the menu text file: number, caption, shortcut, hint.
#pragma once

#include "base/message.h"
#include "mainwindow/menus/menu_texts.h"

namespace zk::msg {

// MenuTextFileName joins this name to the folder of messages and labels, and it is looked up with
// GetMsg like any other message.
inline constexpr Msg MenuTextFile{2617, "ZdrkWin.mnu", Msg::Data};
// A line of the log, joined as "The menu text file gives Ctrl+L to "Lines" and to "Layer Manager"; the second goes
// without it."
inline constexpr Msg ShortcutGivenTwice{21005, "The menu text file gives "};  // then the keys
// NoteShortcutLost prints the texts one after another and adds no blanks, so the blanks at their
// ends are part of them. The quotation marks round the captions come from the code and not from
// these texts.
inline constexpr Msg ShortcutGivenTo{21006, " to "};                          // then the item that keeps them
// Which item loses is settled by the numbers of the menu texts below. With Ctrl+L given to both
// Lines (88) and Layer Manager (179), 88 is the smaller, so Lines keeps the keys whichever of the
// two was met first.
inline constexpr Msg ShortcutAndTo{21007, " and to "};                        // then the item that loses them
// The line break after this is in the format string. The clash is worked out again whenever the
// input field or the drawing in front changes, but shortcutsLost_ lets each pair of item names
// through once.
inline constexpr Msg ShortcutLostByLater{21008, "; the second goes without it."};
// Followed by the file's name.
inline constexpr Msg ToolboxMacroMissing{
    15500, "That macro is no longer in its folder; Toolbox > Configure changes the menu. Nothing was run. File: "};

}  // namespace zk::msg

namespace zk::mnu {

// File
inline constexpr MenuText File{1, "File"};
// The number is the line in the menu text file, counted from 1: MenuTextLine asks for number - 1,
// so New is at index 1. With a number above 0 the running program takes caption, shortcut and hint
// from the file and not from here, so a change to these words shows only once the file has been
// written again.
inline constexpr MenuText New{2, "&New...", "Ctrl+N", "Start a new drawing"};
// A number has to stay with its item. Translated files are matched by line alone, so exchanging 2
// and 3 here would put the caption and keys of New on Open wherever a file was already written.
inline constexpr MenuText Open{3, "&Open...", "Ctrl+O", "Open a drawing"};
// An empty shortcut becomes an empty key sequence, which TakeShortcuts and EnableShortcuts pass
// over. The menu text file can still supply keys, as in "&Close|Ctrl+W|Close this drawing".
inline constexpr MenuText Close{4, "&Close", "", "Close this drawing"};
// The ampersand marks the letter that chooses the item while its menu is open. Close has the C, so
// this one marks its e. If two items of one open menu shared a letter, the key would only move
// between them and choose neither.
inline constexpr MenuText CloseAll{5, "Clos&e All", "", "Close every drawing"};
inline constexpr MenuText Save{6, "&Save", "Ctrl+S", "Save this drawing"};
// Keys are written in Qt's portable form, with English key names, whatever the language of the
// captions. ReadShortcut takes a single combination with a known key; anything else leaves the
// item without a shortcut, and ReadShortcut reports nothing.
inline constexpr MenuText SaveAs{7, "Save &As...", "Ctrl+Shift+S", "Save this drawing under another name"};
inline constexpr MenuText SaveAll{8, "Save A&ll", "", "Save every open drawing"};
inline constexpr MenuText Import{9, "I&mport...", "", "Bring in a file from another program"};
inline constexpr MenuText Export{10, "Expor&t", "", "Write the drawing for another program"};
inline constexpr MenuText Dwg{11, "D&WG", "", "Write the drawing as a DWG file"};
// DxfAll below has the same caption, which is why the hint names the format. Equal captions do not
// mix items up, since FindMenuItem goes by the item's name.
inline constexpr MenuText DwgAll{12, "&All Layers...", "", "Write every layer to a DWG file"};
inline constexpr MenuText DwgOn{13, "Layers That Are &On...", "", "Write the layers that are on to a DWG file"};
inline constexpr MenuText Dxf{14, "D&XF", "", "Write the drawing as a DXF file"};
inline constexpr MenuText DxfAll{15, "&All Layers...", "", "Write every layer to a DXF file"};
inline constexpr MenuText DxfOn{16, "Layers That Are &On...", "", "Write the layers that are on to a DXF file"};
// Commas may stand in a hint, as here, because only the bar separates fields. A bar inside a
// caption would end it early: with "A|B" as the caption, B would be read as the shortcut.
inline constexpr MenuText Print{18, "&Print...", "Ctrl+P", "Lay the drawing out on paper, and print or plot it"};
inline constexpr MenuText PrintSetup{19, "Print Set&up...", "", "Choose the printer, the paper and the pens"};
inline constexpr MenuText BatchPlot{14605, "&Batch Plot...", "",
                                    "Plot many drawings, or many views and sheets, in one run"};
inline constexpr MenuText Exit{20, "E&xit", "Ctrl+Q", "Close every drawing and end the program"};
// Although it stands with the File texts, 216 falls between Window (215) and Tile Horizontally
// (217) in the menu text file, whose order is by number alone.
inline constexpr MenuText SaveAsBitmap{216, "Save as &Image...", "", "Save what the window shows as a picture"};
inline constexpr MenuText ExportText{230, "&Text...", "", "Write selected texts to a text file"};
inline constexpr MenuText ExportO2c{232, "&o2c Model...", "", "Write the model as an o2c file"};
// There is also a class RecentFiles in zk, and the namespace mnu keeps the two apart. A using
// directive for mnu could make the plain name ambiguous, so write the prefix.
inline constexpr MenuText RecentFiles{253, "&Recent Drawings", "", "Open a drawing that you worked on lately"};
inline constexpr MenuText RecentFolders{271, "Recent &Folders", "",
                                        "Look for a drawing in a folder that you used lately"};
inline constexpr MenuText Export3ds{298, "&3DS Model...", "", "Write the model as a 3DS file"};
inline constexpr MenuText ExportSketchUp{309, "&SketchUp Model...", "", "Write the model as a SketchUp file"};

// Edit
inline constexpr MenuText Edit{21, "Edit"};
inline constexpr MenuText Undo{22, "&Undo", "Ctrl+Z", "Take back the last step"};
inline constexpr MenuText Redo{23, "&Redo", "Ctrl+Y", "Repeat the step that was taken back"};
// Two rows of the table may use one text. If both are in menus that are shown, their numbers are
// equal and neither comes before the other, so the row that TakeShortcuts reaches first keeps the
// keys, in the order of the bar and then down each menu.
inline constexpr MenuText ClipboardCut{24, "Cu&t to Clipboard", "Ctrl+X", "Move the selection to the clipboard"};
// Shipped without keys, unlike Cut and Paste on either side; no text in this list has Ctrl+C.
inline constexpr MenuText ClipboardCopy{25, "Copy to Clip&board", "", "Put a copy of the selection on the clipboard"};
inline constexpr MenuText Paste{26, "&Paste", "Ctrl+V", "Place what is on the clipboard"};
inline constexpr MenuText PasteSpecial{27, "Paste &In Another Form...", "",
                                       "Choose the form in which the clipboard is placed"};
inline constexpr MenuText ClipboardSelect{28, "Select &for Clipboard", "", "Select entities to cut or copy"};
inline constexpr MenuText Move{29, "&Move", "", "Move entities by a distance"};
inline constexpr MenuText Copy{30, "&Copy", "", "Copy entities, once or as an array"};
inline constexpr MenuText Rotate{31, "R&otate", "", "Turn entities about a point"};
// Shipped without a marked letter. The menu text file may add one, as in "Mi&rror".
inline constexpr MenuText Mirror{32, "Mirror", "", "Reflect entities in a line"};
inline constexpr MenuText Stretch{33, "&Stretch", "", "Move some points of entities and leave the others"};
inline constexpr MenuText Enlarge{34, "E&nlarge", "", "Make entities larger or smaller"};
inline constexpr MenuText Erase{35, "&Erase", "", "Erase entities from the drawing"};
inline constexpr MenuText Change{36, "C&hange", "", "Change the colour, line type or heights of entities"};
// This text and the three after it are at 21001 to 21004, far from their neighbours at 36 and 37.
// If a menu text file ends before these lines, MenuTextLine gives an empty text, and the item then
// shows its name from the table as its caption, with neither keys nor hint.
inline constexpr MenuText Array{21001, "Arra&y", "", "Copy entities many times over"};
// A single ampersand is not drawn. To show one, a caption needs two in a row, which is how
// ShowEntries writes those in file names.
inline constexpr MenuText ArrayRectangular{21002, "In &Rows and Columns", "", "Copy entities in rows and columns"};
inline constexpr MenuText ArrayCircular{21003, "&Around a Centre", "", "Copy entities around a centre"};
inline constexpr MenuText Fillet{21004, "Fillet", "", "Round off the corner between two entities with an arc"};
inline constexpr MenuText ErasePart{37, "Erase P&art", "", "Erase a piece of a line or an arc"};
inline constexpr MenuText ClipBoundary{372, "Clip &Boundary", "", "Show only a part of an external reference"};
inline constexpr MenuText LineCleanUp{38, "Clean Up &Lines", "", "Trim, extend and join lines"};
// A digit can be marked as well as a letter: 1 chooses this item and 2 the next.
inline constexpr MenuText OneLineTrim{39, "&1-Line Trim", "", "Trim or extend lines to one line"};
inline constexpr MenuText TwoLineTrim{40, "&2-Line Trim", "", "Trim or extend two lines to their corner"};
inline constexpr MenuText FreeTrim{41, "&Free Trim", "", "Cut away the piece of an entity between its crossings"};
inline constexpr MenuText WeldLine{42, "&Weld Lines", "", "Join two lines into one"};
inline constexpr MenuText WallCleanUp{43, "Clean Up &Walls", "", "Tidy the places where walls meet"};
inline constexpr MenuText TIntersection{44, "&T Intersection", "", "Tidy a wall that ends against another"};
inline constexpr MenuText LIntersection{45, "&L Intersection", "", "Tidy a corner of two walls"};
inline constexpr MenuText XIntersection{46, "&X Intersection", "", "Tidy a crossing of two walls"};
inline constexpr MenuText WeldWall{47, "&Weld Walls", "", "Join two walls into one"};
// The hint is the action's status tip only while the item can be used. For a command that is
// missing, FollowCommand puts a text there that says so, and restores this one from Built::hint
// when the command is found again.
inline constexpr MenuText SearchReplace{292, "Fin&d and Replace...", "Ctrl+F",
                                        "Look for words in the drawing's texts, and change them"};
inline constexpr MenuText PasteAsMenu{322, "Paste as Menu", "",
                                      "Place what is on the clipboard, with its options on the function keys"};

// View
inline constexpr MenuText View{48, "View"};
// NewItem reads a text once, when the item is made. A menu that exists already keeps its words
// when OpenMenuTextFile opens the file again, while menus made later take the new ones.
inline constexpr MenuText Plan{49, "&Plan", "", "Look at the drawing from above"};
inline constexpr MenuText Elevation{50, "&Elevation", "", "Look at the model from one side"};
inline constexpr MenuText Front{51, "&Front", "", "Look at the model from the front"};
inline constexpr MenuText Back{52, "&Back", "", "Look at the model from the back"};
inline constexpr MenuText Left{53, "&Left", "", "Look at the model from the left"};
inline constexpr MenuText Right{54, "&Right", "", "Look at the model from the right"};
inline constexpr MenuText NewElevation{55, "&New Elevation", "", "Look at the model from a direction of your choice"};
inline constexpr MenuText Isometric{56, "&Isometric", "",
                                    "Look at the model from a corner, with equal scales along its axes"};
// Plan has the P, so Parallel marks its a and Perspective its v.
inline constexpr MenuText Parallel{57, "P&arallel", "", "Return to the last parallel view"};
inline constexpr MenuText SetOblique{58, "Set Obli&que", "", "Choose the angle and the depth of the oblique view"};
inline constexpr MenuText Oblique{59, "&Oblique", "", "Return to the last oblique view"};
inline constexpr MenuText SetPerspective{60, "Set Perspe&ctive", "", "Choose where to stand and what to look at"};
inline constexpr MenuText Perspective{61, "Perspecti&ve", "", "Return to the last perspective"};
// No text here has a number from 62 to 65. Gaps do no harm, as each text is found by its own
// number, but closing one by renumbering would shift texts against files already written.
inline constexpr MenuText GotoView{66, "&Go to View", "", "Save this view, or go to a saved one"};
inline constexpr MenuText MultiView{67, "&Multi-View Windows", "", "Show several views of the drawing at once"};
inline constexpr MenuText WindowIn{68, "Zoom &Window", "", "Fill the window with an area of the drawing"};
inline constexpr MenuText ZoomExtents{69, "Zoom E&xtents", "", "Measure the drawing again, and show all of it"};
inline constexpr MenuText ToScale{70, "To &Scale", "", "Show the drawing at one of the listed scales"};
// A menu text file that gives "-" as a caption turns the item into a separator, and FindMenuItem
// then answers null for its name.
inline constexpr MenuText Refresh{71, "&Refresh", "", "Draw the view again"};
inline constexpr MenuText HiddenLines{72, "&Hidden Line Removal", "", "Draw only the edges that can be seen"};
inline constexpr MenuText Shade{73, "Shade", "", "Show the model with shaded surfaces"};
// A section of this list is not a range of numbers: View goes from 73 to 239, while Insert begins
// at 75. A new text needs a number that no other text here has, or the two would read the same
// line.
inline constexpr MenuText Links{239, "Highlight Lin&ks", "", "Show which entities lead somewhere"};
inline constexpr MenuText ViewLinks{240, "To &Views", "", "Highlight the entities that lead to a saved view"};
inline constexpr MenuText WebLinks{241, "To &Web Pages", "", "Highlight the entities that lead to a web page"};
inline constexpr MenuText FileLinks{242, "To &Files", "", "Highlight the entities that lead to a file"};
inline constexpr MenuText MaterialEditor{243, "&Edit Materials...", "", "Make and change materials"};
inline constexpr MenuText Toolbars{252, "&Toolbars...", "", "Choose which toolbars are shown"};
inline constexpr MenuText SymbolBrowser{254, "Symbol &Browser", "", "Show or hide the symbol browser"};
inline constexpr MenuText TextureOrigins{258, "&Texture Origins", "", "Choose where the texture of a surface begins"};
// The caption serves for both states. When its row has a checked condition, the action's check
// mark shows which one holds, and Refresh brings that up to date.
inline constexpr MenuText LockToolbars{278, "&Lock Toolbars", "", "Keep the docked toolbars in their places"};
inline constexpr MenuText RenderByColour{305, "Materials by &Colour", "",
                                         "Let the colour of an entity decide its material"};
inline constexpr MenuText RenderByLayer{306, "Materials by &Layer", "",
                                        "Let the layer of an entity decide its material"};
inline constexpr MenuText AssignMaterials{307, "&Assign Materials...", "", "Give colours or layers their materials"};
inline constexpr MenuText RenderSettings{308, "&Settings...", "", "Choose how the model is rendered"};
inline constexpr MenuText Render{310, "Re&ndering", "", "Choose the materials of the model"};
inline constexpr MenuText MergeMaterials{311, "&Merge Assignments...", "",
                                         "Add the material assignments of a file to those of the drawing"};
inline constexpr MenuText SaveMaterials{312, "Sa&ve Assignments...", "", "Write the material assignments to a file"};
inline constexpr MenuText ReplaceMaterials{313, "&Replace Assignments...", "",
                                           "Take the material assignments of a file in place of those of the drawing"};
inline constexpr MenuText Show2d{315, "Show &2D", "", "Show the layers that are meant for plans"};
inline constexpr MenuText Show3d{316, "Show &3D", "", "Show the layers that are meant for 3D views"};
inline constexpr MenuText ViewDependency{319, "View-&Dependent Layers", "",
                                         "Let layers keep to their 2D, 3D and scale limits"};

// Insert and Create
inline constexpr MenuText Insert{75, "Insert"};
inline constexpr MenuText InsertSymbol{76, "&Symbol...", "", "Place a symbol from a file"};
inline constexpr MenuText InsertText{78, "&Text File...", "", "Place the lines of a text file"};
inline constexpr MenuText InsertImage{80, "&Image...", "", "Place a picture from a file"};
inline constexpr MenuText InsertSpreadsheet{15152, "Sp&readsheet...", "", "Place the sheets of a spreadsheet file"};
inline constexpr MenuText PlotStamp{81, "&Plot Stamp", "", "Place a text that is filled in at every plot"};
// A title has neither keys nor hint. The two members left out of the braces are empty string
// views, and the first field of a line that has no bars is the whole line.
inline constexpr MenuText Create{87, "Create"};
// The marked L has nothing to do with the Ctrl+L of the Layer Manager: a mark works while its menu
// is open, a shortcut without opening one. The two cannot clash, and TakeShortcuts looks at
// shortcuts alone.
inline constexpr MenuText Lines{88, "&Lines", "", "Draw single lines, and not walls"};
inline constexpr MenuText Walls{89, "&Walls", "", "Draw walls"};
inline constexpr MenuText TwoLineWalls{90, "&2-Line Walls", "", "Draw walls as their two faces"};
inline constexpr MenuText ThreeLineWalls{91, "&3-Line Walls", "", "Draw walls with a centre line"};
inline constexpr MenuText FourLineWalls{92, "&4-Line Walls", "", "Draw cavity walls"};
inline constexpr MenuText WallStyles{93, "Wall &Styles...", "", "Choose, make and change kinds of walls"};
inline constexpr MenuText Windows{94, "W&indows", "", "Put windows into walls"};
inline constexpr MenuText Doors{95, "&Doors", "", "Put doors into walls"};
// The caption need not follow the constant's name, here CutWall and Openings, and further down
// Leader and Arrow. Code finds items by their names in the table, so captions can be reworded
// without touching it.
inline constexpr MenuText CutWall{96, "&Openings", "", "Cut plain openings into walls"};
inline constexpr MenuText Curves{97, "&Curves", "", "Draw arcs, circles and splines"};
inline constexpr MenuText Arc2Point{98, "&2-Point Arc", "", "Draw an arc from its centre and its ends"};
inline constexpr MenuText Arc3Point{99, "&3-Point Arc", "", "Draw an arc through three points"};
inline constexpr MenuText ArcCentreAngle{100, "Arc by Centre and &Angle", "",
                                         "Draw an arc from its centre, its start and the angle that it spans"};
inline constexpr MenuText ArcCentreLength{101, "Arc by Centre and &Length", "",
                                          "Draw an arc from its centre, its start and its length"};
// From 98 to 112 the marks all differ: 2, 3, A, L, H, E, N, I, T, R, D, P, B, S and C. Chord marks
// its h because C belongs to Curve Data. Another curve beside them needs a key outside that row.
inline constexpr MenuText ArcCentreChord{102, "Arc by Centre and C&hord", "",
                                         "Draw an arc from its centre, its start and its chord"};
inline constexpr MenuText ArcEndsRadius{103, "Arc by &Ends and Radius", "", "Draw an arc from its ends and its radius"};
inline constexpr MenuText ArcEndsAngle{104, "Arc by E&nds and Angle", "",
                                       "Draw an arc from its ends and the angle that it spans"};
inline constexpr MenuText ArcEndsDirection{105, "Arc by Ends and D&irection", "",
                                           "Draw an arc from its ends and the direction in which it sets out"};
inline constexpr MenuText ArcTangent{106, "&Tangent Arc", "", "Continue a line or an arc with an arc"};
inline constexpr MenuText CircleRadius{107, "Circle by &Radius", "", "Draw a circle from its centre and a point on it"};
inline constexpr MenuText CircleDiameter{108, "Circle by &Diameter", "", "Draw a circle from two opposite points"};
inline constexpr MenuText Circle3Point{109, "3-&Point Circle", "", "Draw a circle through three points"};
inline constexpr MenuText Bezier{110, "&Bezier Curve", "", "Draw a Bezier curve from its control points"};
inline constexpr MenuText BSpline{111, "B-&Spline", "", "Draw a B-spline from its control points"};
inline constexpr MenuText CurveData{112, "&Curve Data", "", "Work an arc out from the measures that you know"};
inline constexpr MenuText Polyline{113, "&Polyline", "", "Draw a run of lines and arcs as one entity"};
inline constexpr MenuText EditPolyline{323, "E&dit Polyline", "", "Change the vertices and sides of polylines"};
inline constexpr MenuText Ellipse{114, "&Ellipse", "", "Draw an ellipse"};
// A text numbered 0 would stay out of the menu text file: MenuTextLine would join its line from
// the words given here, so that no translation reached it. In a clash of shortcuts it would come
// after those with numbers.
inline constexpr MenuText Dimensions{115, "Di&mensions", "", "Write measures into the drawing"};
inline constexpr MenuText LinearDimension{116, "&Linear", "", "Dimension the distance between two points"};
inline constexpr MenuText AngularDimension{117, "&Angular", "", "Dimension the angle between two lines"};
inline constexpr MenuText DiameterDimension{118, "&Diameter", "", "Dimension the diameter of a circle or an arc"};
inline constexpr MenuText RadiusDimension{119, "&Radius", "", "Dimension the radius of a circle or an arc"};
inline constexpr MenuText DimStyleLibrary{15151, "Style &Library...", "",
                                          "Load, save or delete the named styles of the dimension settings"};
inline constexpr MenuText LineText{120, "&Lines of Text", "", "Write text, a line at a time"};
inline constexpr MenuText Leader{121, "&Arrow", "", "Draw an arrow from a note to what it describes"};
inline constexpr MenuText Hatch{122, "&Hatch", "", "Fill an area with a pattern"};
inline constexpr MenuText Curves3d{123, "3D C&urves", "", "Draw arcs, circles and contours in space"};
// Has the same caption as Arc2Point at 98, but a line of its own, so a translation may word the
// two differently.
inline constexpr MenuText Arc2Point3d{124, "&2-Point Arc", "", "Draw a 3D arc from its centre and its ends"};
inline constexpr MenuText Arc3Point3d{125, "&3-Point Arc", "", "Draw a 3D arc through three points"};
inline constexpr MenuText ArcTangent3d{126, "&Tangent Arc", "", "Draw a 3D arc that continues a direction"};
inline constexpr MenuText DogLegArc{127, "Dog-&Leg Arc", "", "Draw a 3D arc between two legs"};
inline constexpr MenuText CircleRadius3d{128, "Circle by &Radius", "",
                                         "Draw a 3D circle from its centre and a point on it"};
inline constexpr MenuText CircleDiameter3d{129, "Circle by &Diameter", "", "Draw a 3D circle from two opposite points"};
inline constexpr MenuText Circle3Point3d{130, "3-&Point Circle", "", "Draw a 3D circle through three points"};
inline constexpr MenuText Clockwise{131, "&Clockwise", "", "Let new 3D arcs run clockwise"};
inline constexpr MenuText ClosedArcs{132, "Cl&osed", "", "Let new 3D arcs be surfaces, and not only edges"};
inline constexpr MenuText Contour{133, "Co&ntour", "", "Draw a smooth curve through points of one height"};
inline constexpr MenuText Surfaces{134, "3D Sur&faces", "", "Draw polygons and meshes"};
inline constexpr MenuText HorizontalPolygon{135, "&Horizontal Polygon", "", "Draw a level surface from its corners"};
inline constexpr MenuText VerticalPolygon{136, "&Vertical Polygon", "", "Draw an upright surface between two points"};
inline constexpr MenuText RectangularPolygon{137, "&Rectangular Polygon", "",
                                             "Draw a level rectangle from opposite corners"};
inline constexpr MenuText InclinedPolygon{138, "&Inclined Polygon", "", "Draw a sloping surface"};
inline constexpr MenuText PolygonParallelogram{139, "&Parallelogram", "",
                                               "Draw a surface with four edges, opposite ones parallel"};
inline constexpr MenuText PolygonTrapezoid{140, "&Trapezoid", "",
                                           "Draw a surface with four edges, the top and the bottom parallel"};
inline constexpr MenuText PolygonGeneral{141, "&General Quadrilateral", "", "Draw a surface with any four edges"};
inline constexpr MenuText PolygonBottomEdge{142, "Triangle on Its &Base", "",
                                            "Draw a surface with three edges, a level one at the bottom"};
// Trapezoid has the T, so this one marks the i. The shapes from 139 to 145 mark P, T, G, B, I, V
// and A, and the slabs repeat their captions and marks 17 lines further on, from 156 to 162. A
// mark changed in one set leaves the other as it was.
inline constexpr MenuText PolygonTopEdge{143, "Triangle on Its T&ip", "",
                                         "Draw a surface with three edges, a level one at the top"};
inline constexpr MenuText PolygonVertical{144, "&Vertical Quadrilateral", "",
                                          "Draw a surface with four edges, standing upright"};
inline constexpr MenuText PolygonTriangle{145, "&Any Triangle", "", "Draw a surface through any three points"};
inline constexpr MenuText DropMesh{146, "&Drop Mesh", "", "Drape a mesh over contours and other entities"};
inline constexpr MenuText MeshSurface{147, "&Mesh Surface", "", "Draw a curved surface from a net of points"};
inline constexpr MenuText PolygonVoids{148, "V&oids", "", "Cut holes into a polygon"};
inline constexpr MenuText Solids{149, "3D &Solids", "", "Draw blocks, slabs and round bodies"};
inline constexpr MenuText RectangularBlock{150, "Rectangular &Block", "", "Draw a block from opposite corners"};
inline constexpr MenuText ParallelogramBlock{151, "&Parallelogram Block", "", "Draw a block from three corners"};
inline constexpr MenuText HorizontalSlab{152, "&Horizontal Slab", "", "Draw a level slab from its corners"};
inline constexpr MenuText VerticalSlab{153, "&Vertical Slab", "", "Draw an upright slab between two points"};
inline constexpr MenuText RectangularSlab{154, "&Rectangular Slab", "", "Draw a level slab from opposite corners"};
inline constexpr MenuText InclinedSlab{155, "&Inclined Slab", "", "Draw a sloping slab"};
// Of the words shown, only the hint tells this from PolygonParallelogram at 139, so a translated
// hint has to keep the word for slab.
inline constexpr MenuText SlabParallelogram{156, "&Parallelogram", "",
                                            "Draw a slab with four edges, opposite ones parallel"};
inline constexpr MenuText SlabTrapezoid{157, "&Trapezoid", "",
                                        "Draw a slab with four edges, the top and the bottom parallel"};
inline constexpr MenuText SlabGeneral{158, "&General Quadrilateral", "", "Draw a slab with any four edges"};
inline constexpr MenuText SlabBottomEdge{159, "Triangle on Its &Base", "",
                                         "Draw a slab with three edges, a level one at the bottom"};
inline constexpr MenuText SlabTopEdge{160, "Triangle on Its T&ip", "",
                                      "Draw a slab with three edges, a level one at the top"};
inline constexpr MenuText SlabVertical{161, "&Vertical Quadrilateral", "",
                                       "Draw a slab with four edges, standing upright"};
inline constexpr MenuText SlabTriangle{162, "&Any Triangle", "", "Draw a slab through any three points"};
// Vertical Slab has the V and Horizontal Slab the H, so the two cylinders mark letters of their
// second word, y and l.
inline constexpr MenuText VerticalCylinder{163, "Vertical C&ylinder", "", "Draw a standing cylinder"};
inline constexpr MenuText HorizontalCylinder{164, "Horizontal Cy&linder", "", "Draw a lying cylinder"};
inline constexpr MenuText Cone{165, "&Cone", "", "Draw a cone"};
inline constexpr MenuText TruncatedCone{166, "Tr&uncated Cone", "", "Draw a cone without its tip"};
inline constexpr MenuText Sphere{167, "&Sphere or Dome", "", "Draw a sphere, or a part of one"};
inline constexpr MenuText Torus{168, "&Torus", "", "Draw a ring with a round section"};
inline constexpr MenuText RevolvedSurface{169, "Surface of R&evolution", "", "Turn a profile about an axis"};
inline constexpr MenuText SlabVoids{170, "V&oids", "", "Cut holes into a slab"};
inline constexpr MenuText SymbolAttribute{272, "Symbol &Attribute", "",
                                          "Define a text that is filled in when its symbol is placed"};
// Symbol has the S and Spreadsheet the r, so this one marks its k.
inline constexpr MenuText InsertSketchUp{285, "S&ketchUp Model...", "", "Place a model from a SketchUp file"};
// The texts about references are together in the menu text file, at 371 to 373, but stand in three
// sections here: this one, ClipBoundary under Edit and XRefManager under Tools.
inline constexpr MenuText InsertXRef{371, "E&xternal Reference...", "",
                                     "Show another drawing in this one, as it is saved"};
inline constexpr MenuText Text{287, "&Text", "", "Write in the drawing"};
inline constexpr MenuText ParagraphText{288, "&Paragraph", "", "Write a paragraph in one style"};
inline constexpr MenuText RichText{289, "&Formatted Text", "", "Write a paragraph with mixed fonts, sizes and colours"};

// Tools and Toolbox
inline constexpr MenuText Tools{171, "Tools"};
inline constexpr MenuText Ortho{172, "&Ortho Mode", "", "Keep new lines to the snap angles"};
inline constexpr MenuText GridSnap{173, "&Snap to Grid", "", "Let the cursor snap to the grid"};
inline constexpr MenuText Identify{174, "&Identify", "", "Show what an entity is, and its measures"};
inline constexpr MenuText LabelCoordinates{175, "Label &Coordinates", "", "Write the coordinates of a point beside it"};
inline constexpr MenuText ReferencePoint{176, "&Reference Point", "",
                                         "Choose the point that the next one is measured from"};
inline constexpr MenuText SnapPoints{177, "Snap &Points", "", "Place points that are only there to be snapped to"};
inline constexpr MenuText DrawingInformation{178, "&Drawing Information", "",
                                             "Show the size of the drawing and the time spent on it"};
inline constexpr MenuText LayerManager{179, "&Layer Manager...", "Ctrl+L", "Add, name, order and switch layers"};
inline constexpr MenuText XRefManager{373, "Re&ferences...", "",
                                      "Switch, highlight, bind and repath referenced drawings"};
inline constexpr MenuText Grids{180, "&Grids", "", "Choose the spacing and the look of the grids"};
// Grids has the G, so Geometry marks its e.
inline constexpr MenuText Geometry{181, "G&eometry", "", "Construct points and lines from others"};
inline constexpr MenuText Divide{182, "&Divide", "", "Mark equal parts of a distance or an entity"};
inline constexpr MenuText Intersect{183, "&Intersect", "", "Mark where two lines would cross"};
inline constexpr MenuText Offset{184, "&Offset", "", "Draw a parallel to an entity"};
inline constexpr MenuText Tangents{185, "&Tangents", "", "Draw lines that touch circles and arcs"};
inline constexpr MenuText Measure{186, "&Measure", "", "Read lengths, angles and areas from the drawing"};
inline constexpr MenuText MeasureLine{187, "&Line", "", "Measure the length of a line"};
inline constexpr MenuText MeasurePoints{188, "&Point to Point", "", "Measure the distance between two points"};
inline constexpr MenuText MeasureDiameter{189, "&Diameter", "", "Measure the diameter of a circle or an arc"};
inline constexpr MenuText MeasureRadius{190, "&Radius", "", "Measure the radius of a circle or an arc"};
// Circumference has the C, so Chord marks its h. In the same way Line has the L and Line Angle
// marks its g.
inline constexpr MenuText MeasureChord{191, "C&hord", "", "Measure the distance between the ends of an arc"};
inline constexpr MenuText MeasureArc{192, "Arc Le&ngth", "", "Measure the length along an arc"};
inline constexpr MenuText MeasureCircumference{193, "&Circumference", "", "Measure the length round a circle"};
inline constexpr MenuText MeasureIncluded{194, "&Included Angle", "", "Measure the angle between two lines"};
inline constexpr MenuText MeasureExcluded{195, "&Excluded Angle", "",
                                          "Measure the angle round the outside of two lines"};
inline constexpr MenuText MeasureDirection{196, "Line An&gle", "", "Measure the direction of a line"};
inline constexpr MenuText MeasureArea{197, "&Area and Perimeter", "", "Measure an area and the length round it"};
inline constexpr MenuText TakeOff{198, "&Take-Off", "", "Add up the lengths of many entities"};
inline constexpr MenuText LinkEntities{199, "Lin&k Entities", "", "Make entities one group, or part them again"};
inline constexpr MenuText SpellCheck{330, "C&heck Spelling...", "", "Check the spelling of the texts of the drawing"};
inline constexpr MenuText InputMode{201, "I&nput Mode", "", "Choose how points are typed"};
// Two words for the origin and two for the kind of coordinates make four captions, so first
// letters alone would clash. The marks are P, O, R and A, from 202 to 205.
inline constexpr MenuText RelativePolar{202, "Relative &Polar", "", "Type a distance and an angle from the last point"};
inline constexpr MenuText AbsolutePolar{203, "Absolute P&olar", "", "Type a distance and an angle from the origin"};
inline constexpr MenuText RelativeCartesian{204, "&Relative Cartesian", "", "Type x and y from the last point"};
inline constexpr MenuText AbsoluteCartesian{205, "&Absolute Cartesian", "", "Type x and y from the origin"};
inline constexpr MenuText DrawingSettings{206, "Drawing Se&ttings", "", "Change the settings of this drawing"};
inline constexpr MenuText Display{207, "&Display", "", "Choose what is shown on the screen"};
// Without the ampersand this reads the same as SnapPoints at 177, and a log line about a lost
// shortcut would call either of them "Snap Points". The hints tell them apart: this one chooses
// what the cursor snaps to, the other places points.
inline constexpr MenuText ObjectSnap{208, "&Snap Points", "", "Choose the points of entities that the cursor snaps to"};
inline constexpr MenuText Settings2d{209, "&2D Settings", "", "Choose units, angles and the lists of values"};
inline constexpr MenuText Settings3d{210, "&3D Settings", "", "Choose how 3D entities are entered and divided"};
inline constexpr MenuText Palette{211, "Colour P&alette...", "", "Change the colours of the palette"};
inline constexpr MenuText Preferences{212, "Pre&ferences...", "", "Change the settings of the program"};
inline constexpr MenuText Toolbox{213, "Toolbox"};
// The message ToolboxMacroMissing names this item as "Toolbox > Configure". Nothing in the code
// ties the two together, so when this caption or the title of the Toolbox menu is reworded, the
// message has to be changed by hand.
inline constexpr MenuText ConfigureToolbox{214, "&Configure...", "", "Choose the macros of this menu"};
inline constexpr MenuText DirectionDistance{229, "&Direction and Distance", "",
                                            "Point the way with the cursor, and type the distance"};
inline constexpr MenuText ColourMapping{244, "Colo&ur Mapping...", "",
                                        "Choose what colours become on import and export"};
inline constexpr MenuText Explode{295, "E&xplode", "", "Break entities into lines or polygons"};
inline constexpr MenuText ExplodeObjects{296, "Explode O&bjects", "",
                                         "Break walls, doors and windows into plain entities"};

// Window
inline constexpr MenuText Window{215, "Window"};
// The two ways of tiling are easily exchanged in a translation. The hints settle it: horizontally
// puts the drawings one above the other, vertically puts them side by side.
inline constexpr MenuText TileHorizontally{217, "Tile &Horizontally", "", "Show the drawings one above the other"};
inline constexpr MenuText TileVertically{218, "Tile &Vertically", "", "Show the drawings side by side"};
inline constexpr MenuText Cascade{219, "&Cascade", "", "Show the drawings as an overlapping stack"};
inline constexpr MenuText NextWindow{220, "&Next", "", "Bring the next drawing to the front"};
inline constexpr MenuText PreviousWindow{221, "&Previous", "", "Bring the previous drawing to the front"};

// Help
inline constexpr MenuText Help{222, "Help"};
// The program's name is written out here and in About, so a new name has to go into both, and into
// the translated files too.
inline constexpr MenuText Guide{223, "Zandrik &Guide", "", "Read how to use the program"};
inline constexpr MenuText About{225, "&About Zandrik", "", "Show the version of the program"};
inline constexpr MenuText AddOnHelp{226, "Add-&Ons", "", "Read the documents of installed add-ons"};
inline constexpr MenuText CheckForUpdates{273, "Check for &Updates", "", "Ask whether there is a newer version"};
inline constexpr MenuText WhatsNew{275, "What's &New", "", "Read what this version brings"};
inline constexpr MenuText Forum{282, "&Forum", "", "Visit the forum of the program's users"};
inline constexpr MenuText RevisionHistory{320, "&Revision History", "",
                                          "Read what has changed from version to version"};

// Tool windows
inline constexpr MenuText Coordinates{249, "Coordinates"};
// For the title of a tool window, MenuCaptionText takes the caption alone, without its ampersand.
// Keys or a hint that the file gives on such a line are read and dropped.
inline constexpr MenuText ErrorLine{266, "Reports"};
// An empty line in the file leaves such a title empty, because MenuCaptionText passes no default
// caption, whereas a menu item falls back on its name.
inline constexpr MenuText MessageLine{267, "Prompts"};
inline constexpr MenuText MacroComment{268, "Macro Comment"};
// MenuCaptionText returns a copy. After OpenMenuTextFile has opened the file again, a title has to
// be asked for once more to show the new words.
inline constexpr MenuText FunctionKeys{269, "Function Keys"};

}  // namespace zk::mnu
