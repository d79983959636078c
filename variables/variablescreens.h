#pragma once
// Start-up entry of the global-variable layer: registers the variable menu
// with the window manager. Called once by the program at start-up.
void registerVariableScreens();
