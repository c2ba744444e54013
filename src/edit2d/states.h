// Each command's class is private to its file, and is entered in the state table from there.
#pragma once

namespace zk {

void RegisterErase();
void RegisterMove();
void RegisterDragMove();
void RegisterCopy();
void RegisterToLayer();
void RegisterRotate();
void RegisterMirror();
void RegisterStretch();
void RegisterEnlarge();
void RegisterPartialErase();
void RegisterGeometry();
void RegisterOffset();
void RegisterWeld();
void RegisterLinkLines();
void RegisterOneLineTrim();
void RegisterCleanupMenu();
void RegisterTJoin();
void RegisterLJoin();
void RegisterXJoin();
void RegisterFreeTrim();
void RegisterChange();
void RegisterRectArray();
void RegisterCircArray();
void RegisterSurfaceArea();
void RegisterIdentify();
void RegisterHyperlink();

}  // namespace zk
