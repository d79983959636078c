#include "editorscreens.h"

void registerEditorScreens()
{
}
