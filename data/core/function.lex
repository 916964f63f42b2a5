# Core lexicon: the English function words (articles, pronouns, determiners,
# auxiliaries and modals, prepositions, conjunctions, relatives, negation).
# Format: docs/engine-data.md ("System dictionary"). Weight ' ' is a word's
# usual reading, '@' a rarer one. Part-of-speech names used here:
#   ar2 the definite article, ar4 the indefinite one, ar3 demonstratives,
#   det other determiners, pad possessive adjectives, pn1 pronouns (s third
#   person singular agreement, p the others), pn2 possessive pronouns, it0 the
#   empty subject, avn the negations not and never, wh1 interrogatives,
#   rp1 relative pronouns, rd1 relative adverbs, prf a reflexive after a noun
#   (the file itself), aux modals (auxc their past forms), pre prepositions (btw for
#   "between"), pp1 the infinitive marker "to"; conjunctions carry the
#   tags a user dictionary registers for them: cif "if", co9 "that", co3
#   "as", co4 "however", co8 "than", yco "for", cco every other; the core
#   lexicon gives the subordinating ones (when, because, although, before,
#   until, ...) csb, which open a clause and join no words. Their classes
#   are features: COORDINATING (and, but, or), RELATIVE_TIME (before, until,
#   while) and TERMINAL (although: its Japanese follows the terminal form);
#   the question mark carries QUESTION.
# The prepositions "of" and "to" carry the word features `of` and `to`, which
# slots written [P(of)N] (the partitive "two of them") and [P(to)N] (walk to:
# まで) ask of their preposition.
# Modal flags: M かもしれない, S だろう, Z べき, H 必要, X negation; a field
# letter chooses the modal ending (c できる, y ならない, a てもよい, r 方がよい).

# --- Articles and demonstratives ------------------------------------------------
a
(a)
= ar4:::: {}
an
(a)
= ar4:::: {}
the
(a)
= ar2:::: {}
this
(n)
= pn1s:::NO_GENITIVE: {これ}
(a)
= ar3:::: {この}
that
(n)
= pn1s:::NO_GENITIVE: {それ}
= rp1:::: {}
(a)
= ar3:::: {その}
(conj)
= co9:::: {}
these
(n)
= pn1p:::: {これら}
(a)
= ar3:::: {これらの}
those
(n)
= pn1p:::: {それら}
(a)
= ar3:::: {それらの}

# --- Personal pronouns -----------------------------------------------------------
I
(n)
= pn1p:::HUMAN,SPEAKER: {私}
me
(n)
= pn1p:::HUMAN,SPEAKER: {私}
my
(a)
= pad:::: {私の}
mine
(n)
= pn2c:::: {私のもの}
myself
(n)
= pn1p:::HUMAN,oneself: {私自身}
(adv)
=@av1:::: {自分で}
you
(n)
= pn1p:::HUMAN,HEARER: {あなた}
your
(a)
= pad:::HUMAN: {あなたの}
yours
(n)
= pn2c:::: {あなたのもの}
yourself
(n)
= pn1p:::HUMAN,oneself: {あなた自身}
(adv)
=@av1:::: {自分で}
yourselves
(n)
= pn1p:::HUMAN,oneself: {あなたたち自身}
(adv)
=@av1:::: {自分で}
he
(n)
= pn1s:::HUMAN,NO_GENITIVE: {彼}
him
(n)
= pn1s:::HUMAN: {彼}
his
(a)
= pad:::HUMAN: {彼の}
(n)
= pn2c:::: {彼のもの}
himself
(n)
= pn1s:::HUMAN,oneself: {彼自身}
=@prf:::oneself: {自身}
(adv)
=@av1:::: {自分で}
she
(n)
= pn1s:::HUMAN,NO_GENITIVE: {彼女}
her
(n)
= pn1s:::HUMAN: {彼女}
(a)
= pad:::HUMAN: {彼女の}
hers
(n)
= pn2c:::: {彼女のもの}
herself
(n)
= pn1s:::HUMAN,oneself: {彼女自身}
=@prf:::oneself: {自身}
(adv)
=@av1:::: {自分で}
it
(n)
= pn1s:::NO_GENITIVE: {それ}
=@it0:::it: {}
its
(a)
= pad:::: {その}
itself
(n)
= pn1s:::oneself: {それ自体}
=@prf:::oneself: {自体}
we
(n)
= pn1p:::HUMAN,SPEAKER: {私たち}
us
(n)
= pn1p:::HUMAN,SPEAKER: {私たち}
our
(a)
= pad:::: {私たちの}
ours
(n)
= pn2c:::: {私たちのもの}
ourselves
(n)
= pn1p:::HUMAN,oneself: {私たち自身}
(adv)
=@av1:::: {自分で}
they
(n)
= pn1p:::HUMAN: {彼ら}
them
(n)
= pn1p:::: {彼ら}
their
(a)
= pad:::HUMAN: {彼らの}
theirs
(n)
= pn2c:::: {彼らのもの}
themselves
(n)
= pn1p:::oneself: {彼ら自身}
=@prf:::oneself: {自体}
oneself
(n)
= pn1s:::oneself: {自分自身}

# --- Indefinite pronouns and determiners --------------------------------------
someone
(n)
= pn1s:::HUMAN: {誰か}
somebody
(n)
= pn1s:::HUMAN: {誰か}
something
(n)
= pn1s:::: {何か}
anyone
(n)
= pn1s:::HUMAN: {誰か}
anybody
(n)
= pn1s:::HUMAN: {誰か}
anything
(n)
= pn1s:::: {何か}
everyone
(n)
= pn1s:::HUMAN,UNIVERSAL: {みんな}
everybody
(n)
= pn1s:::HUMAN,UNIVERSAL: {みんな}
everything
(n)
= pn1s:::UNIVERSAL: {すべて}
nobody
(n)
= pn1s:X::HUMAN: {誰も}
nothing
(n)
= pn1s:X::: {何も}
none
(n)
= pn1c:X::: {どれも}
each
(a)
= det:::: {各}
(n)
= pn1s:::: {それぞれ}
every
(a)
= det:::UNIVERSAL: {すべての}
either
(a)
= det:::: {どちらかの}
(n)
= pn1s:::: {どちらか}
# neither as a pronoun takes either number, as none does (neither of these
# options is given, neither of them are set).
neither
(a)
= det:X::: {どちらの}
(n)
= pn1c:X::: {どちらも}
both
(a)
= det:::: {両方の}
(n)
= pn1p:::: {両方}
all
(a)
= det:::UNIVERSAL: {すべての}
(n)
= pn1c:::UNIVERSAL: {すべて}
some
(a)
= det:::: {いくつかの}
(n)
= pn1c:::: {いくつか}
any
(a)
= det:::: {どんな}
(n)
= pn1c:::: {どれでも}
many
(a)
= det:::: {多くの}
(n)
= pn1p:::: {多く}
much
(a)
= det:::: {多くの}
(adv)
= av1:::: {とても}
few
(a,00)
= det:::: {少数の}
(n)
= pn1p:::: {少数}
# fewer, the comparative of few, as less is of little (より少ない).
fewer
(a)
= adj::::A{より少ない}
little
(a)
= adj::::A{小さい}
=@det:::: {少しの}
(adv)
= av1:::: {少し}
several
(a)
= det:::: {いくつかの}
= det:::: {数} [-N<UNIT>]
= det:::: {数} [-A<UNIT>]
enough
(a)
= det::::V{十分な}
(adv)
= av1:::: {十分に}
# other in kana, as manuals and the press write it (ほかの方法).
other
(a)
= det:::: {ほかの}
(n)
= pn1s:::: {ほかのもの}
others
(n)
= pn1p:::HUMAN: {ほかの人々}
another
(a)
= det:::: {もう一つの}
(n)
= pn1s:::: {もう一つ}
such
(a)
= det:::: {そのような}
own
(a)
= adj::::O{自身の}
(v,0000)
= it1:::RESULTING:X{所有する} [ON]{を}

# --- Interrogatives and relatives ---------------------------------------------
who
(rel)
= wh1:::HUMAN: {誰}
= rp1:::HUMAN: {}
whom
(rel)
= wh1:::HUMAN: {誰}
= rp1:::HUMAN: {}
whose
(rel)
= wh1:::: {誰の}
= rp1:::HUMAN: {}
what
(rel)
= wh1:::: {何}
which
(rel)
= wh1:::: {どれ}
= rp1:::: {}
where
(rel)
= wh1:::LOCATION: {どこ}
= rd1:::: {}
wherein
(rel)
= rd1:::: {}
whereby
(rel)
= rd1:::: {}
when
(rel)
= wh1:::TIME: {いつ}
= rd1:::: {}
(conj)
= csb:::OCCASION: {とき}
why
(rel)
= wh1:::: {なぜ}
how
(rel)
= wh1:::: {どのように}
whatever
(rel)
= rp1:::: {何でも}
whoever
(rel)
= rp1:::HUMAN: {誰でも}
whichever
(rel)
= rp1:::: {どれでも}
wherever
(conj)
= csb:::: {どこでも}
whenever
(conj)
= csb:::OCCASION: {いつでも}
however
(adv)
= av1:::: {しかし}
(conj)
= co4:::: {どんなに}

# --- Be, have, do and the modals ------------------------------------------------
be
(v,9999,was,been,is,being)
= bev::::3{である}
=@bev::::R{ある}
am
(v,iiii)
= bevp::::3{である}
are
(v,iiii)
= bevp::::3{である}
were
(v,cccc)
= bevc::::3{である}
have
(v,9990,had,had,has)
# have: 持つ for things and animals (猫を持っている), いる for family members (姉がいる)
# and for the people of an organisation (従業員がいる).
= hav:R:::T{持つ} [ON]{を}
= hav:::exist:I{いる} [ON<FAMILY>]{が}
= hav:::exist:I{いる} [SN<ORGANIZATION>][ON<HUMAN>]{が}
= hav:::exist:R{ある} [ON<SPEECH,PROBLEM,IDEA,CHANCE,PLAN,PERIOD>]{が}
do
(v,9999,did,done,does,doing)
= dov:::AFFAIRS:X{する} [ON]{を}
can
(aux)
= aux:B:::I{できる}
(n,0)
=-nous:::CONTAINER: {缶}
could
(aux)
= auxc:B:::I{できる}
may
(aux)
= aux:M::: {かもしれない}
=@aux:a::: {てもよい}
might
(aux)
= aux:M::: {かもしれない}
must
(aux)
= aux:O::: {なければならない}
shall
(aux)
= aux:S::: {だろう}
should
(aux)
= aux:Z::: {べきだ}
will
(aux)
= aux:::: {}
(n,0)
=?nous:::DESIRE: {意志}
would
(aux)
= aux:S::: {だろう}
ought
(aux)
= aux:Z::: {べきだ}
need
(aux)
= aux:H::: {必要}
(v,0000)
= it1::::V{必要な} [ON]{が}
= it1::::X{必要とする} [ON]{を}
(n,0)
=@nous:::CONDITION,INFINITIVAL: {必要}
dare
(aux)
= aux:::: {あえて}
(v,0000)
= it1::::W{あえて行う} [ON]{を}

# --- Negation, answers and place words -------------------------------------------
not
(adv)
= avn:X::: {}
never
(adv)
= avn:X::FREQUENCY: {決して}
no
(a)
= det:X::: {}
(adv)
=@av1:::: {いいえ}
yes
(adv)
= av1:::: {はい}
please
(adv)
= av1:::: {どうぞ}
(v,0000)
=$it1::::I{満足させる} [ON]{を}
there
(adv)
= av1:::LOCATION: {そこに}
(n)
= it0:::: {}
here
(adv)
= av1:::LOCATION: {ここに}

# --- Prepositions ------------------------------------------------------------------
# after, before, until and since also lead clauses; their conjunction reading
# is at weight `=`, which the noun-phrase coordination counts, so that they
# lead a prepositional phrase rather than join two noun phrases.
about
(prep)
= pre:::DESCRIBING: {について}
(adv)
=@av1:::: {約}
= avq:::: {約}
above
(prep)
= pre:::: {の上に}
# above and below an amount, a price or a level: 平均以上で, 原価以下で.
= pre:::: {以上で} [ON<QUANTITY>]
(adv)
=-av1:::LOCATION: {上で}
across
(prep)
= pre:::: {を横切って}
after
(prep)
= pre:::: {の後で}
(conj)
= csb:::: {後で}
against
(prep)
= pre:::: {に対して}
along
(prep)
= pre:::: {に沿って}
among
(prep)
= pre:::: {の間で}
amongst
(prep)
= pre:::: {の間で}
around
(prep)
= pre:::: {の周りに}
(adv)
=@av1:::: {およそ}
= avq:::: {約}
as
(prep)
= pre:::as: {として}
(conj)
= co3:::MANNER: {ので}
at
(prep)
= pre:::at: {に} [ON<TIME>]
= pre:::at: {で}
before
(prep)
= pre:::: {の前に}
(conj)
= csb:::RELATIVE_TIME: {前に}
(adv)
=@av1:::: {以前に}
behind
(prep)
= pre:::: {の後ろに}
below
(prep)
= pre:::: {の下に}
= pre:::: {以下で} [ON<QUANTITY>]
# below and above as adverbs: a place in the text (see below: 下を見る).
(adv)
=-av1:::LOCATION: {下に}
beneath
(prep)
= pre:::: {の下に}
beside
(prep)
= pre:::: {のそばに}
besides
(prep)
= pre:::: {の他に}
between
(prep)
= btw:::: {の間に}
beyond
(prep)
= pre:::: {を越えて}
but
(conj)
= cco:::COORDINATING,MAIN_CLAUSE_LINK: {しかし}
(prep)
=@pre:::: {を除いて}
by
(prep)
= pre:::: {によって} [ON]
= pre:::: {までに} [ON<DAY,MONTH,IN_DAY,SEASON>]
= pre:::: {で} [ON<VEHICLE,MACHINE,LETTER>]
= pre:::: {} [ON<MEASURE>]
despite
(prep)
= pre:::: {にもかかわらず}
down
(adv)
= av1:::: {下に}
=@prt:::: {}
(prep)
= pre:::: {を下って}
during
(prep)
= pre:::: {の間}
except
(prep)
= pre:::: {を除いて}
# except before a clause without that (works like -r, except it also locks
# the file): the point in which the main clause does not hold, as except
# that (ロックもする点を除き).
(conj)
=@csb:::OCCASION: {点を除き}
for
(prep)
= pre:::for: {のために}
= pre:::for: {} [ON<TIME_UNIT>]
# for someone's sake: ため is the purpose, for its particle (私のために)
= pre:::for: {に} [ON<"sake">]
from
(prep)
= pre:::from: {から}
=@pfr:::from: {}
in
(prep)
= pre:::in: {で} [ON]
= pre:::in: {で} [ON<CIRCUMSTANCE>]
= pre:::in: {の中に} [ON<OBJECT>]
= pre:::in: {に} [ON<DAY,MONTH,IN_DAY,ERA,SEASON,PERIOD>]
inside
(prep)
= pre:::: {の中に}
into
(prep)
= pre:::in: {に} [ON]
= pre:::in: {の中に} [ON<OBJECT>]
like
(prep)
= pre:::: {のように}
(v,0000)
= it1:::IMPRESSION:V{同様な} [ON<OPTION>]{と}
= it1:::IMPRESSION:V{好きな} [ON]{が}
= it1:::IMPRESSION:M{好む} [ON]{を}
near
(prep)
= pre:::: {の近くに}
(a,00)
=@adj::::A{近い}
of
(prep)
= pre:::of: {の}
off
(adv)
= av1:::: {離れて}
=@prt:::: {}
(prep)
= pre:::: {から離れて}
on
(prep)
= pre:::on: {に} [ON]
= pre:::on: {に} [ON<FIXTURE>]
= pre:::on: {の上に} [ON<OBJECT>]
onto
(prep)
= pre:::: {の上に}
opposite
(prep)
= pre:::: {の向かいに}
# the opposite of an option or a value: 反対.
(n,0)
= nous:::RELATION: {反対}
out
(adv)
= av1:::: {外に}
=@prt:::: {}
(prep)
= pre:::: {から}
outside
(prep)
= pre:::: {の外に}
(adv)
= av1:::: {外で}
over
(prep)
= pre:::over: {の上に}
(adv)
=@av1:::: {終わって}
=@avq:::: {以上}
past
(prep)
= pre:::: {を過ぎて}
(n)
=@nouc:::PERIOD: {過去}
per
(prep)
= pre:::: {あたり}
plus
(prep)
= pre:::: {に加えて}
round
(prep)
= pre:::: {の周りに}
(a,00)
=@adj::::A{丸い}
since
(prep)
= pre:::: {以来}
(conj)
= csb:::: {ので}
than
(conj)
= co8:::: {より}
through
(prep)
= pre:::through: {を通して}
throughout
(prep)
= pre:::: {の至る所で}
till
(prep)
= pre:::: {まで}
(conj)
= csb:::RELATIVE_TIME: {まで}
to
(prep)
= pre:::to: {に}
= pre:::to: {まで} [ON<MEASURE>]
=@pp1:::: {}
toward
(prep)
= pre:::: {の方へ}
towards
(prep)
= pre:::: {の方へ}
under
(prep)
= pre:::: {の下に}
underneath
(prep)
= pre:::: {の下に}
unlike
(prep)
= pre:::: {と違って}
until
(prep)
= pre:::: {まで}
(conj)
= csb:::RELATIVE_TIME: {まで}
up
(adv)
= av1:::: {上に}
=@prt:::: {}
(prep)
= pre:::: {の上へ}
upon
(prep)
= pre:::: {に}
via
(prep)
= pre:::: {経由で}
with
(prep)
= pre:::with: {と} [ON]
= pre:::with: {で} [ON<TOOL,MACHINE,INSTRUMENT,CARD,CASH,SOFTWARE,BODY,MATERIAL>]
=@pre:::with: {で}
within
(prep)
= pre:::: {以内に}
without
(prep)
= pre:::: {なしで}

# --- Conjunctions ------------------------------------------------------------------
and
(conj)
= cco:::COORDINATING,TERMINAL: {と}
or
(conj)
= cco:::COORDINATING: {または}
and/or
(conj)
= cco:::COORDINATING: {および/または}
nor
(conj)
= cco:X::COORDINATING: {も}
versus
(conj)
= cco:::COORDINATING: {対}
vs
(conj)
= cco:::COORDINATING: {対}
vs.
(conj)
= cco:::COORDINATING: {対}
so
(conj)
= cco:::COORDINATING,MAIN_CLAUSE_LINK: {だから}
(adv)
= av1:::: {とても}
yet
(conj)
= cco:::COORDINATING,MAIN_CLAUSE_LINK: {しかし}
(adv)
= av1:::LASTING: {まだ}
because
(conj)
= csb:::: {ので}
although
(conj)
= csb:::TERMINAL: {が}
though
(conj)
= csb:::TERMINAL: {が}
albeit
(conj)
= csb:::TERMINAL: {が}
while
(conj)
= csb:::RELATIVE_TIME: {間に}
whilst
(conj)
= csb:::RELATIVE_TIME: {間に}
whereas
(conj)
= csb:::: {一方}
if
(conj)
= cif:::OCCASION: {もし}
unless
(conj)
= csb:X::TERMINAL,OCCASION: {と}
= csb:X::TERMINAL,OCCASION,TECHNICAL: {限り}
whether
(conj)
= cco:::: {かどうか}
once
(adv)
= avf:::FREQUENCY: {一度}
(conj)
= csb:::TERMINAL,OCCASION,COMPLETED: {と}

# --- Punctuation -------------------------------------------------------------------
# The tokenizer looks punctuation up like any word. It has no registration class
# of its own: it is written as a class without forms.
.
(prep)
= prd:::: {。}
?
(prep)
= prd:::QUESTION: {か。}
!
(prep)
= prd:::: {！}
,
(prep)
= cma:::: {、}
;
(prep)
= scl:::: {、}
:
(prep)
= scl:::: {：}
\(
(prep)
= prl:::: {（}
)
(prep)
= prr:::: {）}
--
(prep)
= hyp:::: {―}

# --- The pronoun ones (comparison) ------------------------------------------------
# One is a cardinal (cardinals.def); its plural stands only for things named
# before it (the red ones), as transfer reads it. "the one" is the pronoun
# too (the one who called, the ones we saw), not 選ばれし者 (the chosen one).
ones
(n)
= noup:::OBJECT: {もの}
the one
(n,0)
= nous:::OBJECT: {もの}
