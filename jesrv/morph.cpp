/*
 * Wraps MeCab so that a Shift-JIS sentence becomes tokens with byte spans in that same text. Open
 * must succeed before Analyse yields anything, and both hold one mutex because they share the
 * model, tagger and lattice. Analyse converts the sentence to UTF-8, parses it, then converts each
 * node back and finds it again in the input.
 */
#include "jesrv/morph.h"

#include <mecab.h>

#include <mutex>

#include "platform/status.h"
#include "platform/text/convert.h"

// The model, its tagger and one lattice are made once when the analyser
// opens; the lattice is the state of one parse, so parses take turns.
struct JeMorph::Impl {
    std::unique_ptr<MeCab::Model> model;
    std::unique_ptr<MeCab::Tagger> tagger;
    std::unique_ptr<MeCab::Lattice> lattice;
    std::mutex parsing;
};

JeMorph::JeMorph() : impl_(std::make_unique<Impl>()) {}
JeMorph::~JeMorph() = default;

int JeMorph::Open(const std::string& dicDir) {
    std::string arg = "-d " + (dicDir.empty() ? std::string(SUITE_MECAB_DIC) : dicDir);
    Impl& m = *impl_;
    std::lock_guard lock(m.parsing);
    // Torn down in reverse order of creation, since the tagger and lattice come from the model.
    m.lattice.reset();
    m.tagger.reset();
    m.model.reset(MeCab::createModel(arg.c_str()));
    if (m.model) {
        m.tagger.reset(m.model->createTagger());
        m.lattice.reset(m.model->createLattice());
    }
    // A partial failure clears all three, so Analyse need only test the lattice.
    if (!m.tagger || !m.lattice) {
        m.lattice.reset();
        m.tagger.reset();
        m.model.reset();
        return ST_NOT_INITIALISED;
    }
    return ST_OK;
}

namespace {

// Splitting bytewise is sound in Shift-JIS, whose trail bytes start at 0x40, above the comma's
// 0x2C.
std::vector<std::string> splitFeatures(const std::string& f) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : f) {
        if (c == ',') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

}  // namespace

int JeMorph::Analyse(std::string_view sjis, std::vector<JeToken>& out) const {
    out.clear();
    std::lock_guard lock(impl_->parsing);
    MeCab::Lattice* lattice = impl_->lattice.get();
    if (!lattice)
        return ST_NOT_INITIALISED;
    std::string utf8;
    if (text_to_utf8(sjis, utf8) != ST_OK)
        return ST_BAD_ARG;
    lattice->set_sentence(utf8.c_str());
    if (!impl_->tagger->parse(lattice))
        return ST_SYNTAX;
    std::size_t at = 0;
    for (const MeCab::Node* n = lattice->bos_node(); n; n = n->next) {
        if (n->stat == MECAB_BOS_NODE || n->stat == MECAB_EOS_NODE)
            continue;
        JeToken t;
        std::string features;
        if (text_to_sjis(std::string_view(n->surface, n->length), t.surface) != ST_OK ||
            text_to_sjis(n->feature, features) != ST_OK)
            return ST_BAD_ARG;
        // MeCab leaves whitespace out of surfaces, so summed lengths would drift: in "A B", B is
        // sought from 1 and found at 2. Starting at `at` also keeps repeated words apart.
        std::size_t found = sjis.find(t.surface, at);
        if (found == std::string_view::npos)
            return ST_SYNTAX;
        t.start = static_cast<int>(found);
        t.length = static_cast<int>(t.surface.size());
        at = found + t.surface.size();
        auto f = splitFeatures(features);
        // Unknown words can carry fewer features; padding keeps f[7] readable.
        f.resize(9, "*");
        t.pos = f[0], t.pos1 = f[1], t.pos2 = f[2], t.pos3 = f[3];
        t.conjType = f[4], t.conjForm = f[5];
        t.base = f[6] == "*" ? t.surface : f[6];
        t.reading = f[7];
        out.push_back(std::move(t));
    }
    return ST_OK;
}
