// Paths. The programs build paths in Shift-JIS with '\' separators, as they
// always did; this module turns them into Linux paths and back. Separators
// are found by walking characters, because the trail byte of a two-byte
// character can be 0x5C, the code of '\'. Letter case in file names does not
// matter to the programs, so looking a file up tolerates a difference in case.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// True for '/' or '\' at a character boundary.
constexpr bool path_is_separator(char c) {
    return c == '/' || c == '\\';
}

// The components of `path`, split at '/' and '\'. Empty components (from a
// leading, trailing or doubled separator) are dropped.
std::vector<std::string> path_split(std::string_view path);

// True when `path` starts with a separator or a drive letter ("C:").
bool path_is_absolute(std::string_view path);

// `dir` and `name` joined with '/'; no separator is added when `dir` is empty
// or already ends with one.
std::string path_join(std::string_view dir, std::string_view name);

// True when `a` and `b` name the same path: the same components, compared
// with ASCII letter case folded, whichever separators and however many of
// them each uses, and both absolute or both relative.
bool path_same(std::string_view a, std::string_view b);

// True when `path` names something inside `folder` (compared as path_same
// does): it continues `folder` with at least one component and has no ".."
// component.
bool path_within(std::string_view folder, std::string_view path);

// Maps a path of the programs (Shift-JIS, either separator) to a Linux path:
// every separator becomes '/' and the text becomes UTF-8. Returns ST_OK, or
// ST_BAD_ARG when `path` is not valid Shift-JIS.
int path_to_native(std::string_view path, std::string& native);

// Maps a Linux path (UTF-8) to the programs' Shift-JIS. Returns ST_OK, or
// ST_BAD_ARG when a name cannot be written in Shift-JIS.
int path_from_native(std::string_view native, std::string& path);

// Looks for an existing file or folder whose Linux path differs from `native`
// at most in the ASCII letter case of its components; an exact spelling wins
// over the others. Returns ST_OK with the spelling found on disk in `found`,
// or ST_FILE_OPEN when nothing matches: `found` then holds the existing
// leading folders as spelled on disk followed by the rest as given, which is
// where a new file of that name belongs.
int path_find_case(std::string_view native, std::string& found);

// path_to_native followed by path_find_case.
int path_resolve(std::string_view path, std::string& native);

// Opens the file a path of the programs names (path_resolve) with the stdio
// `mode`; null when the path is not Shift-JIS or the file cannot be opened.
std::FILE* path_fopen(std::string_view path, const char* mode);

// Joins a name that comes from outside input (a client, a page, a file) to
// `folder` only when the result stays inside `folder`: a name that is empty,
// absolute, starts with a drive letter, holds a NUL byte or has a ".."
// component is refused and false returned.
bool path_confine(std::string_view folder, std::string_view name, std::string& out);
