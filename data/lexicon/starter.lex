# Starter lexicon of the system dictionary: a few dozen everyday words of every
# word class. Compiled by lexc into sys/sys.Dbs, sys.dky and sys.dkp; the format
# is described in docs/engine-data.md ("System dictionary").
#
#   headword
#   (class[,inflection codes[,irregular forms]])
#   =entry line: weight, part of speech : flags : restriction : features : type {equivalent} frames

# --- Nouns -------------------------------------------------------------------
book
(n,0)
=+nous:::: {本}
(vt,0000)
=+it1::::X{予約する} [ON]{を}
cat
(n,0)
=+nous:::ANIMATE: {猫}
dog
(n,0)
=+nous:::ANIMATE: {犬}
child
(n,9,children)
=+nous:::HUMAN: {子供}
man
(n,9,men)
=+nous:::HUMAN: {男}
=+nous:::HUMAN: {人}
water
(n)
=+nous:::MATTER: {水}
city
(n,0)
=+no2s:::: {都市}
box
(n,0)
=+nous:::: {箱}
New York
(n)
=+nams:::: {ニューヨーク}
United States of America
(n)
=+nams:::: {アメリカ合衆国}

# --- Pronouns, articles and numbers -------------------------------------------
I
(n)
=+pn1s:::HUMAN: {私}
you
(n)
=+pn1s:::HUMAN: {あなた}
it
(n)
=+pn1s:::: {それ}
the
(a)
=+ar1:::: {その}
a
(a)
=+ar2:::: {ある}
one
(n)
=+nums:::: {一}

# --- Verbs ---------------------------------------------------------------------
be
(v,9999,was,been,is,being)
=+bev::::3{である}
are
(v,iiii)
=+bevp::::3{である}
were
(v,cccc)
=+bevc::::3{である}
have
(v,9990,had,had,has)
=+hav::::T{持つ} [ON]{を}
do
(v,9999,did,done,does,doing)
=+dov::::X{する} [ON]{を}
go
(vi,9990,went,gone,goes)
=+ii1::::K{行く}
take
(vt,9900,took,taken)
=+it1::::R{取る} [ON]{を}
=+it1::::K{連れて行く} [ON<HUMAN>]{を}
take off
(vi,9999,took off,taken off,takes off,taking off)
=+ii1::::X{離陸する}
see
(vt,9900,saw,seen)
=+it1::::I{見る} [ON]{を}
make
(vt,9900,made,made)
=+it1::::R{作る} [ON]{を}
run
(vi,9909,ran,run,running)
=+ii1::::R{走る}
walk
(vi,0000)
=+ii1::::K{歩く}
study
(vt,0000)
=+it1::::X{勉強する} [ON]{を}
like
(vt,0000)
=+it1::::M{好む} [ON]{を}

# --- Adjectives and adverbs ---------------------------------------------------
big
(a,99,bigger,biggest)
=+adj::::A{大きい}
good
(a,99,better,best)
=+adj::::A{良い}
happy
(a,00)
=+adj::::V{幸せな}
beautiful
(a)
=+adj::::A{美しい}
fast
(adv,00)
=+av1:::: {速く}
(a,00)
=+adj::::A{速い}
very
(adv)
=+av1:::: {とても}
often
(adv)
=+av1:::: {しばしば}

# --- Conjunctions, prepositions, relatives, auxiliaries and units -------------
and
(conj)
=+cco:::: {と}
but
(conj)
=+cco:::: {しかし}
if
(conj)
=+cif:::: {もし}
in
(prep)
=+pre:::: {の中に}
of
(prep)
=+pre:::: {の}
with
(prep)
=+pre:::: {と一緒に}
what
(rel)
=+wh1:::: {何}
who
(rel)
=+wh1:::HUMAN: {誰}
which
(rel)
=+rp1:::: {どれ}
can
(aux)
=+aux::::I{できる}
will
(aux)
=+aux:::: {だろう}
meter
(unit,0)
=!unts:::UNIT: {メートル}
kilogram
(unit,0)
=!unts:::UNIT: {キログラム}
