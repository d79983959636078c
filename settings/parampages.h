#pragma once
// Declares the settings hub's parameter pages (ParamForms) once; later calls
// do nothing.
void registerSettingsParamPages();
