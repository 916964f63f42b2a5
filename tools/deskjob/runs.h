// The two ways jedeskjob has jedesk translate with its own translation run:
// the open document as a person would with the translate-all command, and a
// batch of files through the batch command with its dialogs answered.
#pragma once

#include <string>
#include <vector>

class CMorvView;

// Translates the open document with the translate-all command and writes its
// translation text to `text` and the translation file to `translation`.
bool run_open_document(CMorvView& view, const std::string& text, const std::string& translation);

// Runs the batch command on `inputs` with the translation text and the
// translation file as outputs, written into `folder`.
bool run_batch(CMorvView& view, const std::vector<std::string>& inputs, const std::string& folder);
