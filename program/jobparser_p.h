#pragma once
// Shared between the generated job-language scanner and parser. Not part of
// the layer's interface: use openJobFile / parseJobText.
#include "commands.h"
#include "jobprogram.h"

#include <cstdio>
#include <mutex>
#include <vector>
#include <string>

extern FILE *yyin;
extern int yylineno;
int yylex();
int yyparse();
int yylex_destroy();
void yyerror(const char *message);
void yy_flush_current_buffer();
void jobScannerStartText(const char *text, size_t length);
const char *jobScannerText();

// The report of the last syntax error ("syntax error at line no: 3, text : X").
extern std::string jobParseErrorText;

// The process-wide job-file lock held over every parse.
std::recursive_mutex &jobFileMutex();

// The tokens of a job text as "NAME" or "NAME:value" (for tests and tools),
// and the scanner's line count after the last token.
std::vector<std::string> scanJobTokens(const std::string &text, int *lineCount = nullptr);
