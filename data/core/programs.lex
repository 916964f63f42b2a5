# Names of programs and programming languages that documentation writes in
# Latin letters and a translator leaves as they are, where the same letters
# also spell an English word the import knows (vim 精, git 鼠, vi). A name is
# entered in the case the text writes it, so that the lowercase common word
# keeps its own readings (git and vi also lowercase: documentation writes
# the programs far more often than prose the words); a name no dictionary
# knows (grep, gzip, sed) needs no entry, since an unknown word stays as
# written. Format:
# docs/engine-data.md ("System dictionary").
Vim
(n)
= namc:::SOFTWARE: {Vim}
==nouc:::SOFTWARE: {Vim}
Vi
(n)
= namc:::SOFTWARE: {Vi}
==nouc:::SOFTWARE: {Vi}
vi
(n)
= namc:::SOFTWARE: {vi}
==nouc:::SOFTWARE: {vi}
Git
(n)
= namc:::SOFTWARE: {Git}
==nouc:::SOFTWARE: {Git}
git
(n)
= namc:::SOFTWARE: {git}
==nouc:::SOFTWARE: {git}
cron
(n)
= namc:::SOFTWARE: {cron}
==nouc:::SOFTWARE: {cron}
ci
(n)
= namc:::SOFTWARE: {ci}
==nouc:::SOFTWARE: {ci}
Python
(n)
= namc:::SOFTWARE: {Python}
==nouc:::SOFTWARE: {Python}
Clang
(n)
= namc:::SOFTWARE: {Clang}
==nouc:::SOFTWARE: {Clang}
Perl
(n)
= namc:::SOFTWARE: {Perl}
==nouc:::SOFTWARE: {Perl}
# Names written in lower case that also spell an everyday word: the word's
# own senses come first, and the name is the technical sense a unit about
# software chooses (tar stops reading: tar; coal tar: タール).
tar
(n,0)
= nous:::CHEMICAL: {タール}
= nous:::SOFTWARE,TECHNICAL: {tar}
pic
(n,0)
= nous:::PICTURE: {写真}
= nous:::SOFTWARE,TECHNICAL: {pic}
bash
(n,0)
= nous:::EVENT: {ばたん}
= nous:::SOFTWARE,TECHNICAL: {bash}
(v,0000)
=@it1::::K{叩く} [ON]{を}
=@it1::::I{殴りつける} [ON]{を}
clang
(n)
= namc:::SOFTWARE: {clang}
==nouc:::SOFTWARE: {clang}
