// The flag bits the transfer passes test and set, one definition each: a
// word's equivalent flags (TransferWord::equivFlags, read through flags_of),
// a node's form flags (TransferNode::formFlags) and the unit's flags.
// Internal to engine/xfr.
#pragma once

#include <cstdint>

// Equivalent flags: the form the Japanese predicate takes.
constexpr uint32_t EQUIV_IMPERATIVE = 0x4;
constexpr uint32_t EQUIV_POLITE = 0x10;
constexpr uint32_t EQUIV_NEGATION = 0x200;
constexpr uint32_t EQUIV_PASSIVE = 0x1000;
constexpr uint32_t EQUIV_PROGRESSIVE = 0x2000;  // ている
constexpr uint32_t EQUIV_POTENTIAL = 0x4000;    // 話せる
// The two た forms: of the perfect (have + participle) and of the past
// tense; a test for "in the past" takes either.
constexpr uint32_t EQUIV_PERFECT = 0x100000;
constexpr uint32_t EQUIV_PAST = 0x200000;
constexpr uint32_t EQUIV_PAST_ANY = EQUIV_PERFECT | EQUIV_PAST;
constexpr uint32_t EQUIV_VOLITIONAL = 0x400000;     // しよう: let's
constexpr uint32_t EQUIV_FOCUS_ALSO = 0x4000000;    // も
constexpr uint32_t EQUIV_SUPPOSITION = 0x20000000;  // だろう
constexpr uint32_t EQUIV_QUESTION = 0x40000000;
// Tense, politeness, question and command: what only a sentence's last
// predicate says.
constexpr uint32_t EQUIV_SENTENCE_FINAL = 0x48300017;

// Node form flags.
constexpr uint32_t NODE_FOCUSED = 0x4;  // a phrase in focus (takes が)
constexpr uint32_t NODE_PASSIVE = 0x2000;
constexpr uint32_t NODE_PROGRESSIVE = 0x4000;  // be + -ing
constexpr uint32_t NODE_PAST = 0x10000;
constexpr uint32_t NODE_NEGATION = 0x40000;
constexpr uint32_t NODE_IMPERATIVE = 0x400000;

// Unit flags (xfr_unit_flags).
constexpr int UNIT_DECLARATIVE = 0x4;  // imperatives as declaratives
constexpr int UNIT_POLITE = 0x8;
