// A dictionary server in memory: entry images by headword, and answers that
// a test scripts.
#pragma once

#include <map>
#include <string>

#include "dictools/dicedit/dic_server.h"
#include "platform/status.h"

// What SetDict stores is what GetDict finds, byte for byte. The code list and the conjugation
// answer come straight from public fields that a test fills beforehand.
class FakeDicServer : public DicServer {
public:
    int GetDictCode(std::string& text) override {
        text = codes;
        return static_cast<int>(text.size());
    }
    // Counts the call before delegating, so lookups that fail are counted too. A direct GetDict is
    // not counted.
    int ReferDict(std::string_view headword, std::string& image) override {
        ++referCalls;
        return GetDict(headword, image);
    }
    int GetDict(std::string_view headword, std::string& image) override {
        // Only a negative failWith takes effect, and it wins over a stored entry. On this path and
        // on the missing one, image stays as the caller left it.
        if (failWith < 0)
            return failWith;
        const auto it = entries.find(std::string(headword));
        if (it == entries.end())
            return ST_RESERVED_MISSING;
        image = it->second;
        return static_cast<int>(image.size());
    }
    int SetDict(std::string_view headword, std::string_view image) override {
        entries[std::string(headword)] = image;
        return 0;
    }
    int DelDict(std::string_view headword) override {
        // The map's erase returns how many entries went, 0 or 1, so deleting an absent headword
        // reports it as missing.
        return entries.erase(std::string(headword)) ? 0 : ST_RESERVED_MISSING;
    }
    // The texts are filled in even when conjStatus scripts a failure.
    int GetConjList(std::string_view, std::string_view, std::string& texts) override {
        texts = conjList;
        return conjStatus;
    }

    std::map<std::string, std::string> entries;
    std::string codes;
    std::string conjList;
    int conjStatus = 0;
    int failWith = 0;
    int referCalls = 0;
};
