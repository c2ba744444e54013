// The codes by which menus, toolbars, key files and the keyboard ask for the commands that run over the command in
// progress. The quick command state carries them out, while the interrupted command waits below it.
#pragma once

#include "engine/keys.h"

namespace zk {

// One set of numbers. Most codes are carried out at once, or walk the menus to a command; those from FirstTool on are
// tools, posted on top of the command in progress, which toolbar and key files give by their number less FirstTool.
enum class CommandCode : int {
    // Stands for no tool: IsTool refuses it, so DeliverCode in feed.cpp leaves the input's
    // postedCommand unset.
    None = 0,
    // The zero point of the tool numbers and not a tool itself. Tool 1 is 8001.
    FirstTool = 8000,
    // This is 17999, so the highest tool number is 9999.
    LastTool = FirstTool + 9999,
};

// These three change the type and keep the number. Keys and commands share one set of numbers,
// which lets a command travel through the machine as a Key and lets a Key serve as a command
// below.
constexpr int CodeOf(CommandCode code) { return static_cast<int>(code); }
constexpr Key KeyOf(CommandCode code) { return Key{CodeOf(code)}; }
constexpr CommandCode AsCommand(Key key) { return CommandCode{CodeOf(key)}; }

// A switch has two codes: the first turns it on, the next one off.
constexpr CommandCode OffOf(CommandCode on) { return CommandCode{CodeOf(on) + 1}; }

// The lower bound is exclusive and the upper one inclusive: 8000 is refused, 8001 and 17999 are
// accepted. It tests the range alone, so a number without a name here passes too.
constexpr bool IsTool(CommandCode code) { return code > CommandCode::FirstTool && code <= CommandCode::LastTool; }
// The number of a tool as files write it, and the tool of such a number.
constexpr int ToolNumber(CommandCode tool) { return CodeOf(tool) - CodeOf(CommandCode::FirstTool); }
// The range is not checked. ToolOf(0) gives 8000 and ToolOf(10000) gives 18000, and IsTool refuses
// both, so test a number that was read from a file after converting it.
constexpr CommandCode ToolOf(int number) { return CommandCode{CodeOf(CommandCode::FirstTool) + number}; }

// Carried out at once, or by walking the menus from the root.
namespace cmd {
using C = CommandCode;
// Apart from ToolByCodeLast, the codes written as numbers in this namespace lie below FirstTool,
// so SendCommand sends them as keys and does not post them.
inline constexpr C PlayMacro{1}, StopMacro{2};
// A command defined by AsCommand has the number of its key, so pressing the key and choosing the
// command arrive as the same code. Renumbering that key in engine/keys.h renumbers the command
// too.
inline constexpr C NextLayer = AsCommand(Key::Tab), PreviousLayer = AsCommand(Key::ShiftTab);
inline constexpr C RedrawPanes{23}, Redraw = AsCommand(Key::Escape), ZoomExtents{31}, ZoomExtentsRemeasured{6500};
inline constexpr C SelectEntities{176}, SelectGroups{177}, SelectAreas{178}, SelectFences{202};
// The four coordinate styles run from 179 to 182, while DirectionDistance stands apart at 240. A
// range test over the first four would miss it.
inline constexpr C AbsoluteCartesian{179}, RelativeCartesian{180}, AbsolutePolar{181}, RelativePolar{182},
    DirectionDistance{240}, NextInputStyle = AsCommand(Key::Insert);
// A name ending in On reserves the number after it for OffOf. LineWallsOn is 185, so 186 turns it
// off and must not be given to another command; the next name starts at 187.
inline constexpr C LineWallsOn{185}, ObjectWalls{199}, WallsByCentre{187}, WallsByOutside{188};
// A Toggle has one code for both directions, so OffOf is not for it.
inline constexpr C CapWallEnds{228}, JoinWallEnds{229}, OpenWallEnds{230}, ToggleJoinWalls{524}, ToggleCapWalls{536};
// The gaps at 191, 193, 196 and 198 are the off codes of the four switches here. RedrawSplit at
// 194 is a single command.
inline constexpr C OffsetsOn{190}, DynamicCurvesOn{192}, RedrawSplit{194}, FilletsOn{195}, MultiEditOn{197};
inline constexpr C MessagesOff{200}, SymbolHeight{203}, DisplaySwitchesOn{204}, RegularPolygonsOn{206};
// Both codes of the clip cube are named, and ClipCubeOff equals OffOf(ClipCubeOn): 213 + 1 = 214.
// Keep the two adjacent if either is moved.
inline constexpr C PanLeft{209}, PanRight{210}, PanUp{211}, PanDown{212}, ClipCubeOn{213}, ClipCubeOff{214};
// The off codes 216, 221, 223 and 225 are taken though they have no names.
inline constexpr C AllLayersOn{215}, ZoomOut{218}, ZoomIn{219}, AutoRotateSymbolsOn{220}, HatchingOn{222},
    DimensioningOn{224}, RegularPolygons{226};
inline constexpr C SymbolBaseAtCentre{231}, ProgramSwitchOn{233}, PlotPreviewOn{235}, TextSizeOnPaper{237};
inline constexpr C QuickShade{239}, CaseConversionOn{241}, ShowInViewer{243}, ExtensionSnapOn{244};
inline constexpr C FilledArrows{246}, ResetXRefs{248}, RefreshXRefs{249}, ScaleSymbolsByPlot{250}, HatchDisplayOn{252};
inline constexpr C CentreOnCursor = AsCommand(Key::Home), ZoomOutByKey = AsCommand(Key::PageUp),
                   ZoomInByKey = AsCommand(Key::PageDown), CentreView{375};
// ParallelView takes its number from a key, while the other views count on from 385 to 392.
inline constexpr C ParallelView = AsCommand(Key::ParallelView), PlanView{385}, PerspectiveView{386}, FrontView{387},
                   BackView{388}, LeftView{389}, RightView{390}, ObliqueView{391}, IsometricView{392};
inline constexpr C ShowLayer{393}, SetPerspective{394}, SetOblique{395}, LinkedView{406};
// The codes that come from keys stand among literal ones. When adding a number, compare it with
// the values in engine/keys.h as well, since two equal case labels in one switch do not compile.
inline constexpr C PreviousView{514}, ToggleOrtho = AsCommand(Key::ToggleOrtho), ZBaseAndHeight{516}, Regenerate{517};
inline constexpr C DimensionMenu{518}, SnapSpacing{519}, EraseLastEntity = AsCommand(Key::EraseLastEntity),
                                                         EraseLastGroup{521},
                                                         RestoreErased = AsCommand(Key::RestoreErased);
// OffOf(ToggleWalls) would be 529, which is LineSpacing: a toggle's neighbour is an unrelated
// command.
inline constexpr C FullScreenCursor{525}, NextLineType{526}, PreviousLineType{527}, ToggleWalls{528}, LineSpacing{529};
inline constexpr C WindowIn{530}, ToggleGridSnap{531}, ObjectSnapSettings{532}, Hatch{533}, ReferencePoint{534},
    SnapPoints{535}, ToggleOvershoot = AsCommand(Key::ToggleOvershoot), Overshoot{538};
inline constexpr C HeavierLine{539}, LighterLine{540}, Menus3d{541}, Entities3d{542}, NextLayerColour{543},
    PreviousLayerColour{544};
// Several names occur in both namespaces with different codes: cmd::Move is 545 and tool::Move is
// 8001. The first is sent as a key, the second is posted on top of the command in progress, so
// qualify the name with care.
inline constexpr C Move{545}, Copy{546}, Rotate{547}, Erase{548}, Grids{549}, Architect{550}, Layers{551},
    GotoView{552}, RootMenu{553}, UtilityMenu{554}, Template{555};
// The ends of a range of ten codes, both included. A view's place in it is its code less
// FirstSavedView, so 558 has place 2.
inline constexpr C FirstSavedView{556}, LastSavedView{565};
inline constexpr C Tangents{566}, LabelCoordinates{568}, ToggleFirstGrid{569}, ToggleSecondGrid{570};
inline constexpr C ToggleLayerSearch{571}, InsertSymbol{572}, ToggleAppendToSet{574}, Menus3dShiftF9{575},
    Menus3dShiftF5{576};
inline constexpr C Viewer{577}, Save{578}, Identify{579}, Macros{580};
inline constexpr C Mirror{582}, Stretch{583}, Enlarge{584};
inline constexpr C OneLineTrim{585}, TwoLineTrim{586}, FreeTrim{587}, WeldLines{588}, TIntersection{589},
    LIntersection{590}, XIntersection{591}, WeldWalls{592};
inline constexpr C ColumnText{593}, Divide{594}, Intersect{595}, Offset{596}, GeometryTangents{597};
inline constexpr C MeasureLine{598}, MeasurePoints{599}, MeasureDiameter{600}, MeasureRadius{601}, MeasureChord{602},
    MeasureArc{603}, MeasureCircumference{604}, MeasureIncluded{605}, MeasureExcluded{606}, MeasureDirection{607},
    MeasureArea{608}, TakeOff{609};
inline constexpr C LinkEntities{610}, Change{612}, PartialErase{613};
// Two ranges that touch: six codes for turning, 2001 to 2006, then ten for walking, 2007 to 2016.
// Neither can grow upwards from 2006 without renumbering the other.
inline constexpr C TurnViewFirst{2001}, TurnViewLast{2006}, WalkFirst{2007}, WalkLast{2016};
// Eighteen codes, both ends included.
inline constexpr C ZoomToScaleFirst{2020}, ZoomToScaleLast{2037};
// These are not On codes. OffOf(ShowImagesSwitch) would be 2107, which is ToggleXRefHighlight.
inline constexpr C ShowTextSwitch{2100}, ShowImagesSwitch{2106}, ToggleXRefHighlight{2107};
// PlaceSpreadsheet lies inside the range from 4000 to 4100, so code that treats it apart must test
// for it before it tests the range.
inline constexpr C FirstObjectState{4000}, LastObjectState{4100}, PlaceSpreadsheet{4002};
inline constexpr C MultiViewFirst{6001}, MultiViewLast{6040};
// The names with Again have numbers of their own: GotoView is 552 and GotoViewAgain 6052. Code
// that compares with one of them does not catch the other.
inline constexpr C HideLines{6050}, QuickShadeAgain{6051}, GotoViewAgain{6052}, ShadingSettings{6054};
// PostedTool is the key that PostCommandKeys sends for whichever tool it posts; the tool's number
// travels beside it in postedCommand. ToolByCodeLast is above FirstTool and equals ToolOf(4000).
inline constexpr C PostedTool = AsCommand(Key::PostedCommand), PostedToolLast{6299}, ToolByCodeLast{12000};
inline constexpr C ViewerAgain{6501}, IdentifyAgain{6502}, WindowInAgain{6503}, PreviousViewShow{6504},
    PreviousViewBack{6505};
inline constexpr C ImportObjects{6507}, TextureOrigins{6508}, ImportModel{6509}, Import3ds{6510}, PickColour{6511},
    InsertSketchUp{6522}, InsertXRef{6523}, ClipBoundary{6524};
inline constexpr C WheelBackward = AsCommand(Key::WheelBackward), WheelForward = AsCommand(Key::WheelForward);
// The drawing commands from here to 7105 are still below 8000, so IsTool is false for them.
inline constexpr C TwoLineWalls{7001}, ThreeLineWalls{7002}, FourLineWalls{7003};
inline constexpr C Windows{7005}, Doors{7006}, Lines{7007}, CutWall{7008};
inline constexpr C Arc2Point{7010}, Arc3Point{7011}, ArcCentreAngle{7012}, ArcCentreChord{7013}, ArcEndsRadius{7014},
    ArcEndsAngle{7015}, ArcEndsDirection{7016}, ArcTangent{7017}, CircleRadius{7018}, CircleDiameter{7019},
    Circle3Point{7020}, Bezier{7021}, BSpline{7022}, CurveData{7023}, ArcCentreLength{7024}, Polyline{7025},
    Ellipse{7026};
inline constexpr C LinearDimension{7030}, AngularDimension{7031}, DiameterDimension{7032}, RadiusDimension{7033},
    DimStyleLibrary{7034};
inline constexpr C LineText{7040}, Leader{7041}, ParagraphText{7042}, RichText{7043};
inline constexpr C Arc2Point3d{7050}, Arc3Point3d{7051}, ArcTangent3d{7052}, DogLegArc{7053}, CircleRadius3d{7054},
    CircleDiameter3d{7055}, Circle3Point3d{7056}, Clockwise{7057}, ClosedArcs{7058}, Contour{7059};
inline constexpr C HorizontalPolygon{7070}, VerticalPolygon{7071}, RectangularPolygon{7072}, InclinedPolygon{7073},
    PolygonSurface{7074}, PolygonVoids{7075}, PolygonMesh{7076}, DropMesh{7077};
inline constexpr C RectangularBlock{7080}, ParallelogramBlock{7081}, HorizontalSlab{7082}, VerticalSlab{7083},
    RectangularSlab{7084}, InclinedSlab{7085};
inline constexpr C VerticalCylinder{7086}, HorizontalCylinder{7087}, Cone{7088}, TruncatedCone{7089}, Sphere{7090},
    Torus{7091}, RevolvedSurface{7092}, SlabVoids{7093}, MeshSurface{7094};
inline constexpr C Display{7100}, ObjectSnap{7101}, Settings2d{7102}, Settings3d{7103}, ExportText{7104}, Aliases{7105};
// The ends of a range of 999 codes, which stops just short of TurnViewFirst at 2001.
inline constexpr C FirstLetter{1001}, LastLetter{1999};
}  // namespace cmd

// Posted on top of the command in progress.
namespace tool {
using C = CommandCode;
// Toolbar and key files hold these numbers, so a number that is changed or used again makes
// existing files start another tool. Move is 1 in a file and 8001 as a code.
inline constexpr C Move = ToolOf(1), Copy = ToolOf(2), Rotate = ToolOf(3), Mirror = ToolOf(4), Stretch = ToolOf(5),
                   Enlarge = ToolOf(6), Identify = ToolOf(7), Change = ToolOf(8), Erase = ToolOf(9),
                   Cleanup = ToolOf(10);
inline constexpr C Architect = ToolOf(11), Polygons = ToolOf(12), Curves = ToolOf(13), Text = ToolOf(14),
                   LineType = ToolOf(15), Hatch = ToolOf(16), Edit3d = ToolOf(17), WindowIn = ToolOf(18),
                   ToScale = ToolOf(19), Geometry = ToolOf(20);
inline constexpr C GotoView = ToolOf(21), Grids = ToolOf(22), Layers = ToolOf(23), Template = ToolOf(24),
                   Settings = ToolOf(25), Measures = ToolOf(26), Plotter = ToolOf(27), Dimension = ToolOf(28),
                   Display = ToolOf(29), ObjectSnap = ToolOf(30);
// The numbers have gaps, as 33 here. ToolOf(33) still passes IsTool, so whatever carries out a
// posted tool has to cope with a number that has no name.
inline constexpr C Freehand = ToolOf(31), LinkLines = ToolOf(32), DrawingInformation = ToolOf(34);
inline constexpr C Arc2Point = ToolOf(35), Arc3Point = ToolOf(36), ArcCentreAngle = ToolOf(37),
                   ArcCentreArc = ToolOf(38), ArcCentreChord = ToolOf(39), ArcTangent = ToolOf(40),
                   Ellipse = ToolOf(41), CircleRadius = ToolOf(42), CircleDiameter = ToolOf(43),
                   Circle3Point = ToolOf(44);
inline constexpr C MoveDrag = ToolOf(45), ArrayRectangular = ToolOf(46), ArrayCircular = ToolOf(47),
                   Fillet = ToolOf(48), Chamfer = ToolOf(49), OneLineTrim = ToolOf(50), TwoLineTrim = ToolOf(51),
                   WeldLine = ToolOf(52), TIntersection = ToolOf(53), LIntersection = ToolOf(54);
inline constexpr C Door = ToolOf(55), Window = ToolOf(56), Opening = ToolOf(57), Divide = ToolOf(58),
                   Intersect = ToolOf(59), Tangents = ToolOf(60), SelectionSets = ToolOf(61), Viewer = ToolOf(62),
                   NewElevation = ToolOf(63), ViewControls = ToolOf(64);
inline constexpr C Partial3d = ToolOf(65), PlaneSnap = ToolOf(66), SetPerspective = ToolOf(67),
                   WalkThrough = ToolOf(68), SetOblique = ToolOf(69), GotoView3d = ToolOf(70), SaveImage = ToolOf(71),
                   ClipCube = ToolOf(72), HiddenLines = ToolOf(73), Line3d = ToolOf(74);
inline constexpr C Settings3d = ToolOf(75), Blocks = ToolOf(76), CylinderVertical = ToolOf(77),
                   CylinderHorizontal = ToolOf(78), Cone = ToolOf(79), TruncatedCone = ToolOf(80), Dome = ToolOf(81),
                   Torus = ToolOf(82), MeshSurface = ToolOf(83), RevolvedSurface = ToolOf(84);
inline constexpr C Marker = ToolOf(85), Polygons3d = ToolOf(86), Slab = ToolOf(87), HorizontalPolygon = ToolOf(88),
                   HorizontalSlab = ToolOf(89), RectangularPolygon = ToolOf(90), RectangularSlab = ToolOf(91),
                   VerticalPolygon = ToolOf(92), VerticalSlab = ToolOf(93), InclinedPolygon = ToolOf(94),
                   InclinedSlab = ToolOf(95);
// Partial3dAgain is 97 and Partial3d is 65: two numbers that files may hold, and each needs its
// own handling.
inline constexpr C Voids = ToolOf(96), Partial3dAgain = ToolOf(97), Move3d = ToolOf(98), Copy3d = ToolOf(99),
                   Rotate3d = ToolOf(100), Enlarge3d = ToolOf(101), Erase3d = ToolOf(102), Stretch3d = ToolOf(103),
                   Change3d = ToolOf(104), Explode3d = ToolOf(105);
inline constexpr C Main3d = ToolOf(106), Entity3d = ToolOf(107), Shading = ToolOf(108), LinearDimension = ToolOf(109),
                   LayerOnOff = ToolOf(110), RenameLayer = ToolOf(111), DeleteLayer = ToolOf(112),
                   ImportFile = ToolOf(113), ExportDxf = ToolOf(114);
// Undo and Redo are posted like other tools, so PostCommandKeys drops them while a plot is in
// progress.
inline constexpr C RunMacro = ToolOf(116), MacroCommand = ToolOf(117), OpenTemplate = ToolOf(118), Undo = ToolOf(119),
                   Redo = ToolOf(120), ClipboardPaste = ToolOf(122), Cut = ToolOf(123), ClipboardCopy = ToolOf(124),
                   ClipboardSelect = ToolOf(125), PasteText = ToolOf(126), PasteAgain = ToolOf(131);
inline constexpr C InsertImage = ToolOf(140), LayerManager = ToolOf(141), WallStyles = ToolOf(142),
                   PlotStampText = ToolOf(144), SpellCheck = ToolOf(601);
inline constexpr C EditSymbolFields = ToolOf(161), TemplateSymbol = ToolOf(162), SymbolRotation = ToolOf(163),
                   ReplaceSymbols = ToolOf(164), SymbolScale = ToolOf(165), TemplateOptions = ToolOf(166),
                   ReportForm = ToolOf(167), SymbolAttribute = ToolOf(168), Hyperlink = ToolOf(169),
                   EditAttributes = ToolOf(170);
inline constexpr C PartialErase = ToolOf(171), Polygons2 = ToolOf(172), Arrows = ToolOf(173), DropMesh = ToolOf(174),
                   RuledSurface = ToolOf(175), Mirror3d = ToolOf(177);
inline constexpr C RenameXRef = ToolOf(182), RenameDetail = ToolOf(183), MoveDetail = ToolOf(184),
                   TurnDetail = ToolOf(185), MoveDetailAgain = ToolOf(186), SearchReplace = ToolOf(187),
                   MoveDetailBy = ToolOf(189), ExplodeObjects = ToolOf(190);
inline constexpr C SnapOffset = ToolOf(191), SnapOffsetAgain = ToolOf(192), Polygons3 = ToolOf(193),
                   Polygons4 = ToolOf(194), DoorObject = ToolOf(195), WindowObject = ToolOf(196),
                   PlaceSymbol = ToolOf(197), PasteSpecial = ToolOf(198), XRefHide = ToolOf(199),
                   EditPolyline = ToolOf(200);
// The regular polygons fill six codes, of which just the ends are named. RectanglesOn follows at
// 1006 with its off code at 1007, so the range cannot be extended in place.
inline constexpr C RegularPolygonFirst = ToolOf(1000), RegularPolygonLast = ToolOf(1005), RectanglesOn = ToolOf(1006),
                   CentreMarkerOn = ToolOf(1008), SymbolBrowser = ToolOf(1010), SymbolBrowserAgain = ToolOf(1011),
                   ExplodeSymbolsOn = ToolOf(1012), BrowserSwitchOn = ToolOf(1014), BrowserSwitchOff = ToolOf(1015);
// The numbers 1017, 1019 and 1025 are the off codes of the switches before them. ObjectWallsOn is
// 1024, which is why AbortToRoot is 1026.
inline constexpr C HatchSnapOn = ToolOf(1016), OffsetPointsOn = ToolOf(1018), SnapOffsetTyped = ToolOf(1020),
                   Polygons5 = ToolOf(1021), Viewer3d = ToolOf(1022), AssignMaterial = ToolOf(1023),
                   ObjectWallsOn = ToolOf(1024), AbortToRoot = ToolOf(1026);
inline constexpr C RenderSettings = ToolOf(1027), RenderSettingsAgain = ToolOf(1028), MaterialEditor = ToolOf(1029),
                   RenderOptions = ToolOf(1030), RenderByColour = ToolOf(1031), RenderByLayer = ToolOf(1032),
                   PenTableFirst = ToolOf(1033), PenTableLast = ToolOf(1035), Viewer3dAgain = ToolOf(1036),
                   MaterialSwitchOn = ToolOf(1037), MaterialSwitchOff = ToolOf(1038);
// OffOf works on tools as it does on commands: OffOf(OrthoOn) is 8051, the same as OrthoOff. The
// numbers 1041, 1045, 1047 and 1049 are off codes without names.
inline constexpr C ViewDialog = ToolOf(1039), AbsoluteZeroOn = ToolOf(1040), ViewLimitsOn = ToolOf(1042),
                   ViewLimitsOff = ToolOf(1043), SuppressFirstDimLineOn = ToolOf(1044),
                   SuppressSecondDimLineOn = ToolOf(1046), TextScalesWithPlotOn = ToolOf(1048), OrthoOn = ToolOf(1050),
                   OrthoOff = ToolOf(1051), TextureOrigins = ToolOf(1052), SunShader = ToolOf(1053),
                   ArrowsSwitchOn = ToolOf(1054), ArrowsSwitchOff = ToolOf(1055);
inline constexpr C SymbolScaleX = ToolOf(3000), SymbolScaleY = ToolOf(3001), SymbolScaleZ = ToolOf(3002),
                   SymbolScaleAll = ToolOf(3003), DragObject = ToolOf(3004);
// Boolean3d has the highest number here, 5003, which makes its code 13003 and leaves room below
// LastTool.
inline constexpr C RedefineSymbol = ToolOf(5000), ReloadSymbol = ToolOf(5001), InsertBrowserSymbol = ToolOf(5002),
                   Boolean3d = ToolOf(5003);
}  // namespace tool

}  // namespace zk
