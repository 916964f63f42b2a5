# Core lexicon: ordinals and other number words; the cardinals are written
# by the build from cardinals.def and the counter table. Ordinals read as
# 第n の and 第n に.

first
(a)
= ad1:::ORDINAL:O{最初の}
= ad1:::ORDINAL:O{第1の}
= ad1:::ORDINAL:O{1番目の}
(adv)
= av1:::ORDINAL: {最初に}
second
(a)
= ad1:::ORDINAL:O{第2の}
= ad1:::ORDINAL:O{2番目の}
(adv)
= av1:::ORDINAL: {第2に}
(n,0)
=@nous:::UNIT,TIME_UNIT: {秒}
third
(a)
= ad1:::ORDINAL:O{第3の}
= ad1:::ORDINAL:O{3番目の}
(adv)
= av1:::ORDINAL: {第3に}
fourth
(a)
= ad1:::ORDINAL:O{第4の}
= ad1:::ORDINAL:O{4番目の}
(adv)
= av1:::ORDINAL: {第4に}
fifth
(a)
= ad1:::ORDINAL:O{第5の}
= ad1:::ORDINAL:O{5番目の}
(adv)
= av1:::ORDINAL: {第5に}
sixth
(a)
= ad1:::ORDINAL:O{第6の}
= ad1:::ORDINAL:O{6番目の}
(adv)
= av1:::ORDINAL: {第6に}
seventh
(a)
= ad1:::ORDINAL:O{第7の}
= ad1:::ORDINAL:O{7番目の}
(adv)
= av1:::ORDINAL: {第7に}
eighth
(a)
= ad1:::ORDINAL:O{第8の}
= ad1:::ORDINAL:O{8番目の}
(adv)
= av1:::ORDINAL: {第8に}
ninth
(a)
= ad1:::ORDINAL:O{第9の}
= ad1:::ORDINAL:O{9番目の}
(adv)
= av1:::ORDINAL: {第9に}
tenth
(a)
= ad1:::ORDINAL:O{第10の}
= ad1:::ORDINAL:O{10番目の}
(adv)
= av1:::ORDINAL: {第10に}
eleventh
(a)
= ad1:::ORDINAL:O{第11の}
= ad1:::ORDINAL:O{11番目の}
(adv)
= av1:::ORDINAL: {第11に}
twelfth
(a)
= ad1:::ORDINAL:O{第12の}
= ad1:::ORDINAL:O{12番目の}
(adv)
= av1:::ORDINAL: {第12に}
fifteenth
(a)
= ad1:::ORDINAL:O{第15の}
= ad1:::ORDINAL:O{15番目の}
(adv)
= av1:::ORDINAL: {第15に}
nineteenth
(a)
= ad1:::ORDINAL:O{第19の}
= ad1:::ORDINAL:O{19番目の}
(adv)
= av1:::ORDINAL: {第19に}
twentieth
(a)
= ad1:::ORDINAL:O{第20の}
= ad1:::ORDINAL:O{20番目の}
(adv)
= av1:::ORDINAL: {第20に}
hundredth
(a)
= ad1:::ORDINAL:O{第100の}
= ad1:::ORDINAL:O{100番目の}
(adv)
= av1:::ORDINAL: {第100に}
last
(a)
= adj::::O{最後の}
(adv)
= av1:::: {最後に}
(v,0000)
=@ii1::::K{続く}
=@ii1::::T{持つ} [SN<MACHINE,FOOD>]
next
(a)
= adj::::O{次の}
(adv)
= av1:::: {次に}
