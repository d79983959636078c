#pragma once
// Start-up entry of the process layer: registers the process screens that
// the main window reaches through app/screenlinks.h (the welding
// manual-operation pop-up). Called once by the program at start.
void registerProcessScreens();
