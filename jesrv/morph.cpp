#include "jesrv/morph.h"

#include <mecab.h>

#include "platform/status.h"
#include "platform/text/convert.h"

struct JeMorph::Impl {
    MeCab::Model* model = nullptr;
    ~Impl() { delete model; }
};

JeMorph::JeMorph() : impl_(std::make_unique<Impl>()) {}
JeMorph::~JeMorph() = default;

int JeMorph::Open(const std::string& dicDir) {
    std::string arg = "-d " + (dicDir.empty() ? std::string(SUITE_MECAB_DIC) : dicDir);
    delete impl_->model;
    impl_->model = MeCab::createModel(arg.c_str());
    return impl_->model ? ST_OK : ST_NOT_INITIALISED;
}

namespace {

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
    if (!impl_->model)
        return ST_NOT_INITIALISED;
    std::string utf8;
    if (text_to_utf8(sjis, utf8) != ST_OK)
        return ST_BAD_ARG;
    std::unique_ptr<MeCab::Tagger> tagger(impl_->model->createTagger());
    std::unique_ptr<MeCab::Lattice> lattice(impl_->model->createLattice());
    if (!tagger || !lattice)
        return ST_NOT_INITIALISED;
    lattice->set_sentence(utf8.c_str());
    if (!tagger->parse(lattice.get()))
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
        std::size_t found = sjis.find(t.surface, at);
        if (found == std::string_view::npos)
            return ST_SYNTAX;
        t.start = static_cast<int>(found);
        t.length = static_cast<int>(t.surface.size());
        at = found + t.surface.size();
        auto f = splitFeatures(features);
        f.resize(9, "*");
        t.pos = f[0], t.pos1 = f[1], t.pos2 = f[2], t.pos3 = f[3];
        t.conjType = f[4], t.conjForm = f[5];
        t.base = f[6] == "*" ? t.surface : f[6];
        t.reading = f[7];
        out.push_back(std::move(t));
    }
    return ST_OK;
}
