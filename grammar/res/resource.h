// Identifiers of the grammar checker's dialogs (grammar.res) and their
// controls.
#pragma once

#include "platform/win/types.h"

// The correction dialog (template 104 in jedesk's resources, 109 in
// ejdesk's): its buttons and other controls.
constexpr int IDC_GC_SKIP = 2;
constexpr int IDC_GC_EXPLAIN = 4002;
constexpr int IDC_GC_REPLACE = 4003;
constexpr int IDC_GC_DELETE = 4004;
constexpr int IDC_GC_IGNORE = 4005;
constexpr int IDC_GC_SKIP_SENTENCE = 4006;
constexpr int IDC_GC_ABORT = 4007;
constexpr int IDC_GC_RULE_STATUS = 4008;
constexpr int IDC_GC_PART_OF_SPEECH = 4012;
constexpr int IDC_GC_SENTENCE = 4000;
constexpr int IDC_GC_INFO = 4001;
constexpr int IDC_GC_LIST = 4015;
constexpr int IDC_GC_OR = 4019;
inline constexpr int IDC_GC_ALT_TEXT[] = {4018, 4020, 4030};
inline constexpr int IDC_GC_ALT_RADIO[] = {4021, 4022, 4031};
inline constexpr int IDC_GC_FRAMES[] = {4023, 4024, 4028, 4029};

// The explanation, part-of-speech and rule-status dialogs and their
// controls.
constexpr UINT IDD_GC_RULE_STATUS = 4107;
constexpr UINT IDD_GC_EXPLAIN = 4110;
constexpr UINT IDD_GC_PART_OF_SPEECH = 4112;
constexpr int IDC_GC_EXPLANATION = 3000;
constexpr int IDC_GC_TAGS = 3001;
constexpr int IDC_GC_TYPE_NAME = 902;
constexpr int IDC_GC_RULE_NAME = 1002;
constexpr int IDC_GC_CODE1 = 1007;
constexpr int IDC_GC_CODE2 = 1008;
constexpr int IDC_GC_RULE_SESSION = 1003;
constexpr int IDC_GC_RULE_LASTING = 1004;
