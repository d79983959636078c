#pragma once
// Start-up entry of the program-editor layer: registers its screens with the
// window manager and its editors with the editor catalogue. Called once by
// the program after the window manager exists.
void registerEditorScreens();
