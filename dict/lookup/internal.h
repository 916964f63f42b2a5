// State shared by the look-up's sources within dict/lookup.
#pragma once

// The code family (code AND 0xFF0) of the number part of speech, kept by
// dic_dicts_init; special-expression readings of it survive the duplicate filter.
void dic_set_number_family(int family);
int dic_number_family();

struct LearningSource;
struct UserDictSource;
const LearningSource* dic_learning_source();
const UserDictSource* dic_user_source();
