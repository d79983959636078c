#pragma once
// Job names and the folders they live in. A robot's job files lie in
//   <application folder>/<controller number>/robotJob/R1 .. R4
// Every name and every folder component passes a strict rule before it is
// put into a path, so no name can reach outside the job root.
#include <QString>

// The name rule of jobs: a letter or CJK ideograph, then 1 to 15 letters,
// digits, underscores or ideographs.
bool isValidJobName(const QString &name);

// The controller identifier may name a folder: letters, digits, '-', '_'
// and '.', not "." or "..", at most 64 characters.
bool isValidControllerNumber(const QString &id);

// The folder name of the current controller: App::ControllerNumber when it
// passes isValidControllerNumber, else "unknow" (the refusal is logged once
// per refused value).
QString controllerFolderName();

// <application folder>/<controller folder name>
QString jobRootFolder();

// The job folder of robot 1 to 4; empty for any other number.
QString robotJobFolder(int robot);

// <folder>/<name><suffix>, or empty when the folder is empty, the name fails
// isValidJobName or the suffix is not one of the job-file suffixes.
QString jobFilePath(const QString &folder, const QString &name, const QString &suffix);

// The job-file suffixes the pendant knows.
bool isJobFileSuffix(const QString &suffix);
