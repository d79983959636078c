#pragma once
// Job names and the folders they live in. A robot's job files lie in
//   <application folder>/<controller number>/robotJob/R1 .. R4
// A name becomes a path only as a plain file name inside its robot folder,
// so no name can reach outside it. Names the operator types for new or
// renamed files must also pass the job-name rule; files that already exist
// are listed, opened, renamed and deleted under the names they have.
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

// A name that can stand as one file name in a folder: not empty, not ".",
// no "..", no path separator ('/' or '\\'), no control character.
bool isPlainFileName(const QString &name);

// <folder>/<name><suffix> for a file that already exists (or is named by the
// controller): empty when the folder is empty, the name is no plain file
// name or the suffix is not one of the job-file suffixes.
QString jobFilePath(const QString &folder, const QString &name, const QString &suffix);

// The same for a name the operator gives a new or renamed file: the name
// must also pass isValidJobName.
QString newJobFilePath(const QString &folder, const QString &name, const QString &suffix);

// The job-file suffixes the pendant knows.
bool isJobFileSuffix(const QString &suffix);
