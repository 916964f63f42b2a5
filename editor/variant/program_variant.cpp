/*
 * Keeps the process-wide variant and program folder in two plain globals, from which wrk_open
 * builds the name of each work file.
 */
#include "editor/variant/program_variant.h"

namespace {
ProgramVariant g_variant = kJedeskVariant;
std::string g_programFolder;
}  // namespace

const ProgramVariant& program_variant() {
    return g_variant;
}
void set_program_variant(const ProgramVariant& variant) {
    g_variant = variant;
}

const std::string& editor_program_folder() {
    return g_programFolder;
}
void editor_set_program_folder(const std::string& folder) {
    g_programFolder = folder;
}
