#include "filesscreens.h"

void registerFilesScreens()
{
}
