#pragma once
// Start-up entry of the job-file layer: registers its screens with the window
// manager. Called once by the program after the window manager exists.
void registerFilesScreens();
