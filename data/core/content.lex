# Core lexicon: the most frequent English content words (nouns, verbs,
# adjectives, adverbs), written and checked by hand. Format:
# docs/engine-data.md ("System dictionary"). A headword's first word class
# has weight ' ', further classes '@'. Nouns carry one semantic feature
# (data/features/features.def); verbs name their case frame by their
# part of speech: it1 [ON] object, ii1 none, it2 [QN][ON] two objects,
# ii2 [CA] complement, it3 [ON][CA] object and complement; the particle of
# each slot follows it.

pen
(n,0)
= nous:::STATIONERY: {ペン}
library
(n,0)
= nous:::FACILITY: {図書館}
= nous:::BOOK,TOPICAL: {蔵書}
= nous:::SOFTWARE,TECHNICAL: {ライブラリ}
cat
(n,0)
= nous:::SMALL_ANIMAL: {猫}
pencil
(n,0)
= nous:::STATIONERY: {鉛筆}
person
(n,0)
= nous:::HUMAN: {人}
= nous:::HUMAN: {人物}
say
(v,9900,said,said)
= it1:::AFFAIRS:W{言う} [OC]{と}
= it1:::AFFAIRS:W{言う} [ON]{を}
make
(v,9900,made,made)
= it1:::MAKING:R{作る} [ON]{を}
= it1:::MAKING:I{立てる} [ON<PLAN,SOUND>]{を}
= it1:::MAKING:X{する} [ON<ACTION,IDEA>]{を}
= it1:::MAKING:G{稼ぐ} [ON<FUNDS>]{を}
= it1:::MAKING:I{入れる} [ON<DRINK>]{を}
= it3:::MAKING:X{する} [ON]{を}([CA]Y{})([CN]{に})
group
(n,0)
= nous:::ORGANIZATION: {グループ}
= nous:::ORGANIZATION: {集団}
man
(n,9,men)
= nous:::ADULT: {男}
= nous:::HUMAN: {人}
see
(v,9900,saw,seen)
= it1:::AFFAIRS:I{見る} [ON]{を}
= it1:::TECHNICAL,READER:X{参照する} [ON<DOCUMENT,BOOK,MESSAGE,INFORMATION,SOFTWARE,WORK,OPTION>]{を}
= it1:::AFFAIRS:W{会う} [ON]{に}
= it1:::AFFAIRS:W{診てもらう} [ON<MEDIC>]{に}
location
(n,0)
= nous:::LOCATION,NATIVE: {場所}
= nous:::LOCATION: {位置}
know
(v,9900,knew,known)
= it1:R::AFFAIRS,RESULTING:R{知る} [ON]{を}
come
(v,9900,came,come)
= ii1:::move:E{くる}
give
(v,9900,gave,given)
= it2::::I{与える} ([QN]{に})[ON]{を}
= it2::::I{あげる} ([QN]{に})[ON<MATTER>]{を}
= it2::::X{する} ([QN]{に})[ON<SPEECH,LESSON>]{を}
= it2::::K{開く} ([QN]{に})[ON<CEREMONY,MEETING>]{を}
= it2:::SUPPLYING:X{指定する} ([QN]{に})[ON]{を}
use
(v,0000)
= it1:::SPENDING:W{使う} [ON]{を}
= it1:::SPENDING:X{利用する} [ON]{を}
(n,0)
=@nous:::ACTION: {使用}
=@nous:::ACTION: {利用}
get
(v,9909,got,gotten,getting)
= it1::::I{得る} [ON]{を}
= it1::::W{もらう} [ON<LETTER,MESSAGE,CARD>]{を}
= it1::::I{手に入れる} [ON<MATTER>]{を}
= ii2:::BECOMING:R{なる} ([CA]Y{})([CN]{に})
take
(v,9900,took,taken)
= it1::::R{取る} [ON]{を}
= it1::::C{連れて行く} [ON<HUMAN,ANIMAL>]{を}
= it1::::C{持っていく} [ON<CONTAINER,CLOTHING,TOOL>]{を}
= it1::::R{乗る} [ON<VEHICLE>]{に}
= it1:::SPENDING:R{かかる} [ON<PERIOD>]{が}
= it1:::SPENDING:R{要る} [ON<EXERTION>]{が}
= it1::::R{撮る} [ON<PHOTO>]{を}
= it1::::I{受ける} [ON<LESSON,EXAM,TREATMENT>]{を}
= it1::::M{飲む} [ON<MEDICINE>]{を}
= it1::::X{する} [ON<TRAVEL>]{を}
find
(v,9900,found,found)
= it1:::IMPRESSION:I{見つける} [ON]{を}
= it1:::IMPRESSION:R{分かる} [ON]{が}
# What is found comes to light: 見つかる, not the passive of 見つける.
= it1:P:::R{見つかる}
more
(adv)
= av1:::: {もっと}
(a)
=@adj::::O{より多くの}
seem
(v,0000)
= ii2:::IMPRESSION:I{見える} ([CA]Y{})([CN]{に})
= ii2:::IMPRESSION:I{思われる} ([CA]Y{})([CN]{に})
only
(adv)
= av1:::: {だけ}
= av1:::: {ただ}
= avo:::: {だけ}
(a)
=@adj::::O{唯一の}
time
(n,0)
= nous:::PERIOD,AMBIENT,INFINITIVAL: {時間}
= nous:::MOMENT: {時}
= nous:::TIME: {回}
=$nous:::PERIOD,AMBIENT,INFINITIVAL,POLITE: {お時間}
go
(v,9990,went,gone,goes)
= ii1:::move:C{行く}
think
(v,9900,thought,thought)
= it1:::AFFAIRS:W{思う} [OC]{と}
= it1:::AFFAIRS:W{思う} [ON]{を}
= it1:::AFFAIRS:I{考える} [ON]{を}
tell
(v,9900,told,told)
= it2:::AFFAIRS,URGING:S{話す} [QN]{に}[ON]{を}
= it2:::AFFAIRS,URGING:I{伝える} [QN]{に}[ON]{を}
= it2:::AFFAIRS,URGING:W{言う} [QN]{に}[ON]{を}
become
(v,9900,became,become)
= ii2:::BECOMING:R{なる} ([CA]Y{})([CN]{に})
then
(adv)
= av1:::: {それから}
= av1:::: {その時}
feel
(v,9900,felt,felt)
= it1:::IMPRESSION:I{感じる} [ON]{を}
= ii2:::IMPRESSION:I{感じる} ([CA]Y{})([CN]{に})
now
(adv)
= av1:::LASTING: {今}
= av1:::LASTING: {現在}
begin
(v,9909,began,begun,beginning)
= it1:::INCEPTIVE:I{始める} [ON]{を}
= it1:::INCEPTIVE:I{始める} [OV]{を}
= ii1:::INCEPTIVE:R{始まる}
look
(v,0000)
= ii1:::IMPRESSION:I{見る}
= ii2:::IMPRESSION:I{見える} ([CA]Y{})([CN]{に})
show
(v,0900,shown)
= it2::::I{見せる} [QN]{に}[ON]{を}
= it2::::S{示す} [QN]{に}[ON]{を}
= it2:::TECHNICAL,EVERYDAY:X{表示する} [QN]{に}[ON]{を}
= it1:::TECHNICAL:X{表示する} [ON<INFORMATION,DOCUMENT,SOFTWARE,MESSAGE,WORD,THING>]{を}
= it1:::TECHNICAL:X{表示する} [ON]{を}
(n,0)
=@nous:::FILM: {ショー}
work
(v,0000)
= ii1:R:::K{働く} [P(at,in)N<ORGANIZATION,BUILDING,LOCATION>]{で}
= ii1:::OUTCOME:K{働く}
= ii1:::ACTIVITY:X{仕事をする}
= ii1::::X{作業する}
= ii1:::OUTCOME:K{動く} [SN<MACHINE,VEHICLE,SOFTWARE>]
= ii1:::OUTCOME,TECHNICAL:X{動作する} [SN<SOFTWARE,METHOD,OPTION,INFORMATION>]
= ii1:::OUTCOME:K{効く} [SN<MEDICINE>]
= ii1:::OUTCOME:C{うまくいく} [SN<METHOD,PLAN,IDEA>]
(n)
= nous:::JOB: {仕事}
= nous:::WORK: {作品}
= nous:::INFORMATION,TOPICAL: {作業中のデータ}
year
(n,0)
= nous:::UNIT,TIME_UNIT: {年}
ask
(v,0000)
= it2:::URGING:I{尋ねる} [QN]{に}[ON]{を}
= it2:::URGING:M{頼む} [QN]{に}[ON]{を}
= it2::::X{する} ([QN]{に})[ON<SPEECH>]{を}
= it1:::URGING:I{求める} [ON]{に} [P(for)N]{を}
= ii1:::TECHNICAL:X{確認する}
even
(adv)
= av1:::: {さえ}
= av1:::: {でさえ}
= avo:::: {さえ}
(a)
=@adj::::V{平らな}
leave
(v,9900,left,left)
= it1::::R{去る} [ON]{を}
= it1::::I{出る} [ON<BUILDING>]{を}
= it1::::S{残す} [ON<MATTER,LANGUAGE>]{を}
= ii1::::R{去る}
= ii1::::X{出発する} [SN<VEHICLE>]
(n)
=@nouc:::HOLIDAY: {休暇}
want
(v,0000)
= it1:::WISHING:A{欲しい} [ON]{が}
= it1:::WISHING:M{望む} [ON]{を}
also
(adv)
= av1:A::: {}
= av1:::: {また}
= avo:::: {も}
way
(n,0)
= nous:::METHOD: {方法}
= nous:::ROUTE: {道}
face
(n,0)
= nous:::HEAD_PART: {顔}
(v,0000)
=@it1::::X{直面する} [ON]{に}
try
(v,0000)
= it1:::CONATIVE:I{試みる} [ON]{を}
= it1:::CONATIVE:S{試す} [ON]{を}
= it1:::CONATIVE:I{試みる} [OV]{を}
(n,0)
=@nous:::ACTION: {試み}
new
(a,00)
= adj::::A{新しい}
place
(n,0)
= nous:::LOCATION,NATIVE: {場所}
= nous:::LOCATION: {所}
(v,0000)
=@it1:::placed:K{置く} [ON]{を}
hold
(v,9900,held,held)
= it1:::RESULTING:T{持つ} [ON]{を}
= it1::::X{開催する} [ON<MEETING,MATCH>]{を}
= it1::::W{行う} [ON<EVENT>]{を}
= it1:::RESULTING:T{保つ} [ON<CONDITION>]{を}
= it1:::RESULTING:X{保持する} [ON<INFORMATION>]{を}
just
(adv)
= av1:::: {ちょうど}
= av1:::: {ただ}
most
(adv)
= av1:::: {一番}
(a)
=@adj::::O{ほとんどの}
least
(adv)
= av1:::: {最も少なく}
(a)
=@adj::::A{最も少ない}
form
(n,0)
= nous:::SHAPE: {形}
= nous:::ABSTRACT: {形式}
(v,0000)
=@it1::::X{形成する} [ON]{を}
hear
(v,9900,heard,heard)
= it1:::AFFAIRS:K{聞く} [ON]{を}
day
(n,0)
= nous:::UNIT,TIME_UNIT: {日}
= nous:::TIME_UNIT: {一日}
still
(adv)
= av1:::LASTING: {まだ}
= av1:::: {それでも}
(a,00)
=@adj::::V{静かな}
keep
(v,9900,kept,kept)
= it1::::T{保つ} [ON]{を}
= it1:::CONTINUATIVE:I{続ける} [OV]{を}
= it1::::W{飼う} [ON<ANIMAL>]{を}
= it1::::R{守る} [ON<LAW,CONTRACT,SPEECH>]{を}
= it1::::X{保管する} [ON]{を} [P(in,at)N<MATTER,LOCATION>]{に}
= it1::::I{遠ざける} [ON]{を} [P(away)N]{から}
= it1:::HINDERING:G{防ぐ} [ON]{を}
youth
(n,0)
= nous:::YOUTH: {若者}
= nouc:::PERIOD: {青春}
thing
(n,0)
= nous:::OBJECT: {物}
= nous:::THING: {こと}
stand
(v,9900,stood,stood)
= ii1:R::exist:T{建つ} [SN<BUILDING>]
= ii1:::exist:T{立つ}
= it1::::X{我慢する} [ON]{を}
start
(v,0000)
= it1:::INCEPTIVE:I{始める} [ON]{を}
= it1:::INCEPTIVE:I{始める} [OV]{を}
= ii1:::INCEPTIVE:R{始まる}
(n,0)
=@nous:::MOMENT: {始め}
head
(n,0)
= nous:::HEAD_PART: {頭}
= nous:::LEADER: {長}
= nous:::POSITION,TECHNICAL: {先頭}
(v,0000)
=@ii1::::W{向かう}
provide
(v,0000)
= it1::::X{提供する} [ON]{に} [P(with)N]{を}
= it1::::X{提供する} [ON]{を}
= it1::::I{与える} [ON]{を}
play
(v,0000)
= it1:::SKILL:B{遊ぶ} [ON]{で}
= it1:::SKILL:X{する} [ON<SPORT,GAME,MATCH>]{を}
= it1:::SKILL:K{弾く} [ON<INSTRUMENT>]{を}
= it1:::SKILL:X{演奏する} [ON<MUSIC>]{を}
= it1:::SKILL:I{演じる} [ON<FILM,STORY>]{を}
= it1::::S{果たす} [ON<JOB>]{を}
= it1:::TECHNICAL:X{再生する} [ON]{を}
(n,0)
=@nous:::PLAY: {遊び}
=@nous:::FILM: {劇}
very
(adv)
= av1:::: {とても}
= av1:::: {非常に}
state
(n,0)
= nous:::CONDITION: {状態}
= nous:::NATION: {国家}
= nous:::AREA: {州}
(v,0000)
=@it1::::I{述べる} [OC]{と}
=@it1::::I{述べる} [ON]{を}
mean
(v,9900,meant,meant)
= it1:::AFFAIRS:X{意味する} [ON]{を}
= it1:::AFFAIRS:X{意味する} [OC]{ということを}
good
(a,99,better,best)
= adj::::A{良い}
= adj::::A{うまい} [SN<ATHLETE,ARTIST>]
= adj::::V{得意な} [SN<HUMAN>][P(at)N]{が}
(n)
=@nouc:::ABSTRACT: {善}
run
(v,9909,ran,run,running)
= ii1::::R{走る} ([P(through)N]{を通って})
= ii1::::K{動く} [SN<MACHINE,SOFTWARE>]
= ii1::::I{流れる} [SN<LIQUID,WATERS>]
= ii1:::TECHNICAL:X{動作する}
= it1::::W{行う} [ON]{を}
= it1::::X{経営する} [ON<ORGANIZATION,SHOP,FACILITY>]{を}
= it1::::S{動かす} [ON<MACHINE,VEHICLE,COMPUTER>]{を}
= it1:::TECHNICAL:X{実行する} [ON]{を}
(n,0)
=%nous:::MOTION: {走り}
=%nous:::THING: {連続}
=%nous:::ACTION,TECHNICAL: {実行}
running
(a)
= adj::::O{運転の}
= adj:::TECHNICAL:O{実行中の}
(n,0)
=$nous:::ACTION: {ランニング}
=$nous:::ACTION: {走り}
too
(adv)
= av1:::: {あまりにも}
= av1:::: {もまた}
great
(a,00)
= adj::::V{偉大な}
= adj::::A{すばらしい}
= adj::::A{大きい}
include
(v,0000)
= it1:::RESULTING:M{含む} [ON]{を}
= it1::::I{含まれている} [SN<FUNDS,CONTAINER,DOCUMENT,EVENT>][ON]{が}
move
(v,0000)
= ii1::::K{動く}
= ii1::::X{移動する}
= it1::::S{動かす} [ON]{を}
= it1:::TECHNICAL:X{移動する} [ON]{を}
= it1::::X{変更する} [ON<MEETING,EVENT>]{を}
people
(n,9,people)
= nous:::HUMAN: {人々}
= nous:::UNIT,HUMAN: {人}
peoples
(n,p)
=+noup:::NATION: {民族}
back
(adv)
= av1:::: {後ろに}
= av1:::: {戻って}
=@prt:::: {}
(n,0)
=@nous:::BODY: {背中}
=@nous:::POSITION: {背面} [P(of)N<MACHINE>]
(v,0000)
=@it1::::X{支持する} [ON]{を}
eye
(n,0)
= nous:::HEAD_PART: {目}
write
(v,9900,wrote,written)
= it1:::SKILL,MAKING:K{書く} [ON]{を}
= it1:::MAKING:M{書き込む} [ON]{を}[P(to)N<INFORMATION,SOFTWARE,DOCUMENT,COMPUTER>]{に}
long
(a,00)
= adj::::A{長い}
(adv)
=@av1:::: {長く}
turn
(v,0000)
= ii1:::BECOMING:R{曲がる}
= ii1:::BECOMING:R{回る}
= it1::::S{回す} [ON]{を}
= it1::::R{なる} [ON<NUMBER,DIGIT,HOUR,MINUTE>]{歳に}
(n,0)
=@nous:::ACTION: {順番}
put
(v,9909,put,put,putting)
= it1:::placed:K{置く} [ON]{を}
= it1:::placed:I{入れる} [ON]{を} [P(in)N]{に}
= it1:::placed:I{入れる} [ON]{を} [P(in)N<OBJECT,BUILDING,MACHINE,VEHICLE>]{に}
change
(v,0000)
= it1::::I{変える} [ON]{を}
= it1::::X{変更する} [ON<PLAN,METHOD,RULE,WORD,TONGUE,DAY,MEETING>]{を}
= ii1::::R{変わる}
(n,0)
=@nous:::CHANGE: {変化}
=@nous:::CHANGE,TECHNICAL: {変更}
call
(v,0000)
= it1::::B{呼ぶ} [ON]{を}
= it1::::X{電話する} [ON<HUMAN,ORGANIZATION>]{に}
= it1:::TECHNICAL:S{呼び出す} [ON]{を}
= it2::::B{呼ぶ} [QN<HUMAN,ANIMAL>]{を}[ON]{と}
(n,0)
=@nous:::SPEECH,TOPICAL: {電話}
=@nous:::VOICE: {呼び声}
=@nous:::ACTION,TECHNICAL: {呼び出し}
appear
(v,0000)
= ii1::::I{現れる}
= ii2::::I{見える} ([CA]Y{})([CN]{に})
follow
(v,0000)
= it1::::W{従う} [ON]{に}
= it1:::TECHNICAL:R{たどる} [ON]{を}
= it1::::K{続く} [ON]{に}
hand
(n,0)
= nous:::LIMB: {手}
(v,0000)
=@it2::::S{手渡す} [QN]{に}[ON]{を}
help
(v,0000)
= it1:::ASSISTING,OUTCOME:I{助ける} [ON]{を}
= it1:::ASSISTING,OUTCOME:W{手伝う} [ON]{を}
(n)
=@nouc:::HELP,DIRECTED: {助け}
=@nouc:::HELP,DIRECTED: {助け} [P(of)N<HUMAN>]{の}
=@nouc:::HELP,DIRECTED: {援助}
=@nouc:::HELP,DIRECTED,TECHNICAL: {ヘルプ}
life
(n,9,lives)
= nous:::CONDITION: {生活}
= nous:::CONDITION: {人生}
= nous:::CONDITION: {生命}
study
(v,0000)
= it1::::X{研究する} [ON]{を}
= it1::::X{勉強する} [ON<FIELD,TONGUE,STUDY,KNOWLEDGE,LESSON>]{を}
= ii1::::X{勉強する}
(n,0)
=@nous:::STUDY: {研究}
=@nous:::STUDY: {勉強}
open
(v,1101)
= it1::::I{開ける} [ON]{を}
= it1::::K{開く} [ON<EVENT,ORGANIZATION,SHOP,FACILITY,BOOK,DOCUMENT,SOFTWARE>]{を}
= ii1::::K{開く}
(a)
=@adj::::I{開いている} ([P(to)N]{に})
part
(n,0)
= nous:::PORTION: {部分}
= nous:::THING: {役}
same
(a)
= adj::::0{同じ} ([P(as)N]{と})
again
(adv)
= av1:::: {再び}
= av1:::: {また}
live
(v,0000)
= ii1:R::exist:M{住む} ([P(in,at,on)N<LOCATION,BUILDING>]{に})
= ii1::::I{生きる}
(a)
=@adj::::I{生きている}
bring
(v,9900,brought,brought)
= it1::::E{持ってくる} [ON]{を}
= it1::::E{連れてくる} [ON<HUMAN,ANIMAL>]{を}
expect
(v,0000)
= it1::::X{期待する} [ON]{を}
= it1::::X{予期する} [ON]{を}
small
(a,00)
= adj::::A{小さい}
meet
(v,9900,met,met)
= it1::::W{会う} [ON]{に}
= it1::::S{満たす} [ON<CONDITION,RULE,LAW>]{を}
(n,0)
=@nous:::MATCH: {大会}
reach
(v,0000)
= it1:::move:X{到着する} [ON]{に}
= it1::::K{届く} [ON]{に}
= it1::::X{達する} [ON<IDEA,CONTRACT,QUANTITY>]{に}
(n,0)
=@nous:::QUANTITY: {範囲}
believe
(v,0000)
= it1::::I{信じる} [ON]{を}
consider
(v,0000)
= it1::::I{考える} [ON]{を}
= it1::::X{考慮する} [ON]{を}
let
(v,9909,let,let,letting)
= it1::::S{許す} [ON]{を}
= it1::::I{させる} [ON]{を}
old
(a,00)
= adj::::A{古い}
= adj::::I{年をとっている} [SN<HUMAN,ANIMAL>]
end
(n,0)
= nous:::MOMENT: {終わり}
= nous:::MOMENT: {端}
(v,0000)
=@ii1::::R{終わる}
=@it1::::I{終える} [ON]{を}
present
(a)
= adj::::O{現在の}
= adj::::I{出席している}
= adj:::TECHNICAL:I{存在している}
(n,0)
=@nous:::OBJECT: {贈り物}
(v,0000)
=@it1::::R{贈る} [ON]{に} [P(with)N]{を}
=@it1::::R{贈る} [ON]{を}
=@it1::::S{示す} [ON<IDEA,LANGUAGE,DOCUMENT,SOFTWARE,METHOD>]{を}
=@it1::::X{提示する} [ON]{を}
increase
(v,0000)
= ii1:::AMOUNT_CHANGE:I{増える}
= it1:::AMOUNT_CHANGE:S{増やす} [ON]{を}
(n,0)
=@nous:::CHANGE: {増加}
world
(n,0)
= nous:::LOCATION: {世界}
receive
(v,0000)
= it1::::R{受け取る} [ON]{を}
lead
(v,9900,led,led)
= it1::::K{導く} [ON]{を}
= it1::::I{率いる} [ON<ORGANIZATION,CROWD>]{を}
(n,0)
=@nous:::METAL: {鉛}
high
(a,00)
= adj::::A{高い}
# A number a noun before it names is the one that identifies a thing of that
# kind (a revision, port or phone number: 番号); a count or measure before it
# (the total, maximum, default number of lines) counts.
number
(n,0)
= nous:::NUMBER,NUMERAL,AMOUNT: {数}
= nous:::NUMBER,NUMERAL: {番号} [AA<ANIMATE,MATTER,LOCATION,ORGANIZATION,IDEA,CONDITION,RELATION,METHOD,LAW,THING,PROPERTY,WORK,CHANGE,LANGUAGE>]
= nous:::NUMBER,NUMERAL: {番号}
figure
(n,0)
= nous:::FIGURE: {図}
= nous:::SHAPE: {姿}
= nous:::NUMBER,NUMERAL: {数字}
(v,0000)
=@it1::::W{思う} [ON]{を}
area
(n,0)
= nous:::AREA: {地域}
= nous:::FIELD: {分野}
= nous:::DIMENSION: {面積}
continue
(v,0000)
= it1:::CONTINUATIVE:I{続ける} [ON]{を}
= it1:::CONTINUATIVE:I{続ける} [OV]{を}
= ii1:::CONTINUATIVE:K{続く}
result
(n,0)
= nous:::EVENT: {結果}
(v,0000)
=@ii1::::I{生じる}
child
(n,9,children)
= nous:::OFFSPRING: {子供}
= nous:::THING,TECHNICAL: {子}
serve
(v,0000)
= it1::::I{仕える} [ON]{に}
= it1::::S{出す} [ON<FOOD>]{を}
= it1::::I{務める} [ON<JOB,RANK>]{を}
pay
(v,9900,paid,paid)
= it1::::W{払う} [ON]{を}
(n)
=@nouc:::FUNDS,PRICE: {給料}
remain
(v,0000)
= ii1:::exist:R{残る}
= ii2::::3{依然として……である} [CA]{に}
right
(a)
= adj::::A{正しい}
= adj::::O{右の}
(n,0)
=@nous:::RIGHT: {権利}
=@nous:::DIRECTION: {右}
report
(n,0)
= nous:::MESSAGE,TOPICAL: {報告}
= nous:::DOCUMENT,TOPICAL: {報告書}
(v,0000)
=@it1::::X{報告する} [OC]{と}
=@it1::::X{報告する} [ON]{を}
walk
(v,0000)
= ii1::::K{歩く} ([P(to)N]{まで})([P(through)N]{を通って})
= it1::::I{散歩させる} [ON<ANIMAL>]{を}
= it1:::TECHNICAL:R{たどる} [ON]{を}
(n,0)
=@nous:::TRAVEL: {散歩}
lie
(v,9900,lay,lain)
= ii1::::R{横たわる}
= ii1::::K{うそをつく}
(n,0)
=@nous:::MESSAGE,TOPICAL: {うそ}
problem
(n,0)
= nous:::PROBLEM: {問題}
develop
(v,1101)
= it1:::MAKING:X{開発する} [ON]{を}
= it1::::I{発達させる} [ON]{を}
= ii1::::X{発達する}
line
(n,0)
= nous:::SHAPE: {線}
= nous:::OBJECT: {列}
= nous:::THING: {行}
= nous:::THING: {行} [P(of)N<DOCUMENT,BOOK,WORK,LANGUAGE,MESSAGE>]
= nous:::UNIT,THING,TECHNICAL: {行}
= nous:::UNIT,THING: {行}
add
(v,0000)
= it1::::I{加える} [ON]{を}
= it1::::S{足す} [ON]{を}
= it1:::TECHNICAL:X{追加する} [ON]{を}
boy
(n,0)
= nous:::YOUTH: {少年}
= nous:::YOUTH: {男の子}
return
(v,0000)
= ii1:::move:R{戻る}
= ii1:::move:R{帰る}
= it1::::S{返す} [ON]{を}
(n,0)
=@nous:::TRAVEL: {帰還}
point
(n,0)
= nous:::POSITION: {点}
= nous:::IDEA: {要点}
(v,0000)
=@ii1::::S{指す}
fight
(v,9900,fought,fought)
= it1::::W{戦う} [ON]{と}
(n,0)
=@nous:::FIGHT: {戦い}
=@nous:::FIGHT: {けんか}
grow
(v,9900,grew,grown)
= ii1:::AMOUNT_CHANGE,BECOMING:X{成長する}
= ii1:::BECOMING:T{育つ} [SN<PLANT,ANIMAL,YOUTH,OFFSPRING>]
= it1::::I{育てる} [ON]{を}
= it1:::TECHNICAL:X{拡張する} [ON]{を}
= ii2:::BECOMING:R{なる} ([CA]Y{})
always
(adv)
= av1:::FREQUENCY,UNIVERSAL: {いつも}
cause
(n,0)
= nous:::CONDITION: {原因}
(v,0000)
=@it1:::CAUSING:S{引き起こす} [ON]{を}
=@it1::::I{起きる} [SN<WEATHER,DISASTER>]{により}[ON]{が}
happen
(v,0000)
= ii1:::AFFAIRS:R{起こる}
close
(v,0000)
= it1::::I{閉める} [ON]{を}
= it1::::I{閉じる} [ON<BOOK,DOCUMENT,SOFTWARE,HEAD_PART>]{を}
= ii1::::R{閉まる}
(a,00)
=@adj::::A{近い} ([P(to)N]{に})
=@adj::::A{親しい}
watch
(v,0000)
= it1::::I{見る} [ON]{を}
= it1::::R{見守る} [ON]{を}
(n,0)
=@nous:::CLOCK: {腕時計}
force
(v,0000)
= it1:::URGING:X{強制する} [ON]{を}
(n,0)
=@nous:::QUANTITY: {力}
=@nous:::ARMY: {軍}
home
(n,0)
= nous:::DWELLING: {家}
= nous:::DWELLING: {家庭}
(adv)
=@av1:::: {家に}
light
(n,0)
= nous:::ENERGY: {光}
= nous:::APPLIANCE: {明かり}
(a,00)
= adj::::A{軽い}
= adj::::A{明るい} [SN<ROOM,DWELLING,LOCATION,COLOR>]
(v,9900,lit,lit)
=@it1::::I{火をつける} [ON]{を}
lighter
(n,0)
=$nous:::TOOL: {ライター}
question
(n,0)
= nous:::SPEECH,TOPICAL: {質問}
= nous:::PROBLEM: {問題}
(v,0000)
=@it1::::X{質問する} [ON]{を}
water
(n,0)
= nouc:::LIQUID: {水}
foot
(n,9,feet)
= nous:::LIMB: {足}
= nous:::UNIT,MEASURE: {フィート}
indicate
(v,0000)
= it1::::S{示す} [ON]{を}
wait
(v,0000)
= ii1::::T{待つ}
sit
(v,9909,sat,sat,sitting)
= ii1:::exist:R{座る}
remember
(v,0000)
= it1::::I{覚えている} [ON]{を}
= it1::::S{思い出す} [ON]{を}
pass
(v,0000)
= it1::::R{通る} [ON]{を}
= it1::::S{渡す} [ON]{を}
= it1:::TECHNICAL:S{渡す} [ON]{を}([P(to)N]{に})
= it1::::X{合格する} [ON<EXAM>]{に}
= ii1::::I{通り過ぎる}
= ii1::::I{過ぎる} [SN<PERIOD,DAY,MONTH,SEASON,IN_DAY,ERA>]
(n,0)
=@nous:::CARD,TOPICAL: {通行証}
require
(v,0000)
= it1::::X{必要とする} [ON]{を}
= it1:::URGING:X{要求する} [ON]{を}
house
(n,0)
= nous:::DWELLING: {家}
= nous:::DWELLING: {住宅}
side
(n,0)
= nous:::POSITION: {側}
= nous:::POSITION: {面}
set
(v,9909,set,set,setting)
= it1:::placed:K{置く} [ON]{を}
= it1::::X{設定する} [ON<PURPOSE,PERIOD,DAY,SOFTWARE,MACHINE,QUANTITY>]{を}
= it1:::TECHNICAL:X{設定する} [ON]{を}
(n,0)
=@nous:::THING: {一組}
=@nous:::THING,TECHNICAL,EVERYDAY: {セット}
speak
(v,9900,spoke,spoken)
= ii1:::SKILL:S{話す}
= it1:::SKILL:S{話す} [ON]{を}
almost
(adv)
=@av1:::: {ほとんど}
= avq:::: {ほぼ}
lose
(v,9900,lost,lost)
= it1:::MISHAP:W{失う} [ON]{を}
= it1:::MISHAP:S{なくす} [ON<MATTER>]{を}
= it1:::MISHAP:I{負ける} [ON<MATCH,GAME,SPORT,WAR,FIGHT>]{に}
determine
(v,0000)
= it1::::X{決定する} [ON]{を}
voice
(n,0)
= nous:::VOICE: {声}
stop
(v,9909,stopped,stopped,stopping)
= it1:::HINDERING:I{止める} [ON]{を}
= it1::::I{やめる} [OV]{を}
= ii1::::R{止まる}
(n,0)
=@nous:::ROUTE: {停留所}
friend
(n,0)
= nous:::ACQUAINTANCE: {友達}
= nous:::ACQUAINTANCE: {友人}
hope
(v,0000)
= it1::::M{望む} [ON]{を}
= it1::::X{希望する} [ON]{を}
(n)
=@nouc:::DESIRE: {希望}
field
(n,0)
= nous:::FIELD: {分野}
= nous:::GROUNDS: {畑}
= nous:::GROUNDS: {野原}
= nous:::INFORMATION,TECHNICAL,TOPICAL: {フィールド}
read
(v,9900,read,read)
= it1:::SKILL:M{読む} [ON]{を}
= it1::::M{読み込む} [ON]{を}[P(from)N<INFORMATION,SOFTWARE,DOCUMENT,COMPUTER>]{から}
=@ii1:::SKILL:M{読む}
=@ii1:::ACTIVITY,SKILL:X{読書をする}
experience
(n,0)
= nous:::EVENT: {経験}
(v,0000)
=@it1::::X{経験する} [ON]{を}
mind
(n,0)
= nous:::IDEA: {心}
= nous:::IDEA: {精神}
(v,0000)
=@it1::::X{気にする} [ON]{を}
plan
(n,0)
= nous:::PLAN: {計画}
(v,9909,planned,planned,planning)
=@it1::::X{計画する} [ON]{を}
body
(n,0)
= nous:::BODY: {体}
night
(n,0)
= nous:::IN_DAY: {夜}
= nous:::UNIT,TIME_UNIT: {晩}
case
(n,0)
= nous:::CIRCUMSTANCE: {場合}
= nous:::ACCIDENT: {事件}
= nous:::CONTAINER: {箱}
soldier
(n,0)
= nous:::SOLDIER: {兵士}
talk
(v,0000)
= ii1::::S{話す}
(n,0)
=@nous:::SPEECH,TOPICAL: {話}
=@nous:::SPEECH,TOPICAL: {講演}
moment
(n,0)
= nous:::MOMENT: {瞬間}
well
(adv)
= av1:::: {よく}
= av1:::: {上手に}
(n,0)
=$nous:::LOCATION: {井戸}
(a,99,better,best)
=@adj::::V{元気な}
certain
(a)
= det:::: {一部の}
= adj::::V{確かな}
name
(n,0)
= nous:::WORD: {名} [AA<DOCUMENT,BOOK,SOFTWARE,ORGANIZATION,WORD,INFORMATION,MACHINE,NATION,CITY>]
= nous:::WORD,NATIVE: {名前}
=$nous:::WORD,NATIVE,POLITE: {お名前}
(v,0000)
=@it1::::I{名付ける} [ON]{を}
=@it2::::I{名付ける} [QN]{に}[ON]{と}
sound
(n,0)
= nous:::SOUND: {音}
(v,0000)
=@ii2:::IMPRESSION:I{聞こえる} ([CA]Y{})([CN]{に})
(a,00)
=@adj::::V{健全な}
carry
(v,0000)
= it1::::B{運ぶ} [ON]{を}
possible
(a)
= adj:::POSSIBILITY:V{可能な}
produce
(v,0000)
= it1:::MAKING:X{生産する} [ON]{を}
= it1:::MAKING,TECHNICAL:X{生成する} [ON]{を}
= it1:::MAKING:S{生み出す} [ON]{を}
(n)
=@nouc:::FOOD: {農産物}
idea
(n,0)
= nous:::IDEA: {考え}
= nous:::IDEA: {思いつき}
program
(n,0)
= nous:::SOFTWARE: {プログラム}
= nous:::PLAN: {計画}
(v,9909,programmed,programmed,programming)
=@it1::::X{プログラムする} [ON]{を}
american
(a)
= adj::::O{アメリカの}
= adj::::O{アメリカ人の} [SN<HUMAN>]
(n,0)
=@nous:::CITIZEN: {アメリカ人}
girl
(n,0)
= nous:::YOUTH: {少女}
= nous:::YOUTH: {女の子}
often
(adv)
= av1:::FREQUENCY: {よく}
= av1:::FREQUENCY: {しばしば}
learn
(v,0000)
= it1:::AFFAIRS:B{学ぶ} [ON]{を}
= it1:::AFFAIRS:W{習う} [ON]{を}
= it1:::AFFAIRS:R{知る} [OC]{ことを}
offer
(v,1101)
= it2::::X{提供する} [QN]{に}[ON]{を}
= it2::::I{申し出る} [QN]{に}[ON<HELP>]{を}
= it1::::I{申し出る} [OV]{を}
(n,0)
=@nous:::ACTION: {申し出}
important
(a)
= adj::::V{重要な}
= adj::::V{大切な}
understand
(v,9900,understood,understood)
= it1::::R{わかる} [ON]{が}
= it1::::X{理解する} [ON]{を}
better
(a)
= adj::::A{より良い}
(adv)
=@av1:::: {よりよく}
cover
(v,0000)
= it1::::W{覆う} [ON]{を}
(n,0)
=@nous:::OBJECT: {カバー}
=@nous:::OBJECT: {覆い}
=@nous:::OBJECT: {表紙}
interest
(n)
= nouc:::ATTITUDE,DIRECTED: {興味}
= nouc:::ATTITUDE,DIRECTED: {関心}
= nous:::FUNDS: {利子}
(v,0000)
=@it1::::I{興味を持たせる} [ON]{を}
# A program dies when it stops, mostly on an error (終了する); whatever lives
# dies (死ぬ) in any text.
die
(v,0000)
= ii1::::N{死ぬ}
= ii1::::N{死ぬ} [SN<ANIMATE>]
= ii1:::TECHNICAL:X{終了する}
far
(adv)
= av1:::: {遠くに}
(a,99,farther,farthest)
=@adj::::A{遠い}
drive
(v,9900,drove,driven)
= it1:::SKILL:X{運転する} [ON]{を}
= it1:::SKILL:I{追い立てる} [ON<ANIMAL>]{を}
(n,0)
=@nous:::TRAVEL: {ドライブ}
information
(n)
= nouc:::INFORMATION,TOPICAL: {情報}
school
(n,0)
= nous:::SCHOOL: {学校}
= nous:::ASSOCIATION: {学派}
fire
(n,0)
= nous:::ENERGY: {火}
= nous:::ACCIDENT: {火事}
(v,0000)
=@it1::::X{発砲する} [ON]{を}
=@it1::::X{解雇する} [ON]{を}
word
(n,0)
= nous:::WORD: {単語}
= nous:::WORD,NATIVE: {言葉}
answer
(n,0)
= nous:::IDEA: {答え}
(v,0000)
=@it1::::I{答える} [ON]{に}
=@it1::::I{出る} [ON<PHONE>]{に}
send
(v,9900,sent,sent)
= it2::::R{送る} ([QN]{に})[ON<DOCUMENT,MESSAGE,CASH>]{を}
= it2::::R{送る} ([QN]{に})[ON]{を}
contain
(v,0000)
= it1:R::RESULTING:M{含む} [ON]{を}
= it1::::I{入っている} [SN<CONTAINER>][ON]{が}
= it1::::I{含まれている} [SN<DOCUMENT,BOOK,FOOD,SOFTWARE>][ON]{が}
note
(n,0)
= nous:::DOCUMENT,TOPICAL: {メモ}
= nous:::MESSAGE,TOPICAL: {注}
= nous:::MESSAGE,TECHNICAL: {注意}
(v,0000)
= it1::::X{注意する} [OC]{ことに}
=@it1::::X{注意する} [ON]{に}
=@it1::::I{書き留める} [ON]{を}
surface
(n,0)
= nous:::POSITION: {表面}
regiment
(n,0)
= nous:::ARMY: {連隊}
type
(n,0)
= nous:::KIND: {種類}
= nous:::KIND: {型}
(v,0000)
=@it1:::SKILL:X{タイプする} [ON]{を}
=@it1:::TECHNICAL:X{入力する} [ON]{を}
allow
(v,0000)
= it1:::LETTING:S{許す} [ON]{を}
= it1:::LETTING:X{許可する} [ON]{を}
early
(a,00)
= adj:::AMBIENT:A{早い}
= adj::::O{初期の}
(adv,00)
= av1:::: {早く}
(adv,00)
=@av1:::: {早く}
thus
(adv)
= av1:::: {このように}
= av1:::: {したがって}
effect
(n,0)
= nous:::CONDITION: {効果}
= nous:::CONDITION: {影響}
= nous:::CONDITION: {結果}
fall
(v,9900,fell,fallen)
= ii1::::I{落ちる}
= ii1::::I{倒れる}
= ii1::::R{降る} [SN<WEATHER>]
= ii1:::AMOUNT_CHANGE:R{下がる} [SN<FUNDS,QUANTITY,MEASURE>]
(n,0)
=@nous:::SEASON: {秋}
=@nous:::EVENT: {落下}
later
(adv)
= av1:::: {後で}
(a)
=@adj::::O{より後の}
woman
(n,9,women)
= nous:::ADULT: {女性}
= nous:::ADULT: {女}
enter
(v,0000)
= it1::::R{入る} [ON]{に}
= it1::::X{入力する} [ON<WORD,INFORMATION,DOCUMENT>]{を}
build
(v,9900,built,built)
= it1:::MAKING:I{建てる} [ON]{を}
= it1:::MAKING:K{築く} [ON<RELATION,CONDITION,ORGANIZATION>]{を}
= it1:::TECHNICAL:X{ビルドする} [ON]{を}
(n,0)
=@nous:::SOFTWARE,TECHNICAL: {ビルド}
large
(a,00)
= adj::::A{大きい}
act
(n,0)
= nous:::ACTION: {行為}
= nous:::RULE: {法令}
(v,0000)
=@ii1::::X{行動する}
door
(n,0)
= nous:::FIXTURE: {ドア}
= nous:::FIXTURE: {扉}
action
(n,0)
= nous:::ACTION: {行動}
= nous:::ACTION: {活動}
= nous:::ACTION,TECHNICAL,EVERYDAY: {アクション}
# Leaving: a person leaves a place (部屋を出る); without a place, what
# exits is a program or a command (終了する).
exit
(v,1101)
= ii1::::X{終了する}
= it1::::I{出る} [ON]{を}
(n,0)
=@nous:::LOCATION: {出口}
=@nous:::ACTION,TECHNICAL,EVERYDAY: {終了}
discard
(v,0000)
= it1::::I{捨てる} [ON]{を}
= it1:::TECHNICAL,HANDLING:X{破棄する} [ON]{を}
create
(v,0000)
= it1:::MAKING:R{作る} [ON]{を}
= it1:::MAKING:X{創造する} [ON]{を}
= it1:::MAKING:R{作る} [ON<INFORMATION>]{を}
= it1:::MAKING,TECHNICAL:X{作成する} [ON]{を}
cost
(n,0)
= nous:::FUNDS,PRICE: {費用}
(v,9900,cost,cost)
=@it1:::SPENDING:R{かかる} [ON]{が}
spend
(v,9900,spent,spent)
= it1:::SPENDING:W{使う} [ON]{を}
= it1::::S{過ごす} [ON<PERIOD,DAY,MONTH,IN_DAY,SEASON,ERA>]{を}
value
(n,0)
= nous:::QUANTITY: {価値}
= nous:::NUMERAL: {値}
= nous:::NUMERAL,TECHNICAL: {値}
# Word senses in real text: the value of a variable, a function or a number
# is 値 (変数の値); the worth of a thing stays 価値.
= nous:::NUMERAL: {値} [P(of)N<NUMERAL,NUMBER>]
= nous:::NUMERAL,TECHNICAL: {値}
(v,0000)
=@it1::::X{評価する} [ON]{を}
=@it1::::X{大切にする} [ON]{を}
development
(n,0)
= nous:::CHANGE: {発展}
= nous:::CHANGE: {開発}
= nous:::CHANGE,TECHNICAL: {開発}
family
(n,0)
= nous:::FAMILY: {家族}
= nous:::FAMILY: {一家}
= nous:::KIND,TECHNICAL,EVERYDAY: {ファミリ}
=$nous:::FAMILY,POLITE: {ご家族}
obtain
(v,0000)
= it1::::I{得る} [ON]{を}
complete
(a)
= adj::::V{完全な}
(v,0000)
=@it1::::X{完成する} [ON]{を}
decide
(v,0000)
= it1::::I{決める} [ON]{を}
= it1::::X{決定する} [ON]{を}
fact
(n,0)
= nous:::INFORMATION,TOPICAL: {事実}
general
(a)
= adj::::V{一般的な}
= adj::::O{全体の}
(n,0)
=@nous:::SOLDIER: {将軍}
wish
(v,0000)
= it1:::WISHING:W{願う} [ON]{を}
= it1:::WISHING:M{望む} [ON]{を}
(n,0)
=@nous:::DESIRE: {願い}
different
(a)
= adj::::W{違う}
= adj::::R{異なる}
kind
(a,00)
= adj::::V{親切な}
(n,0)
=@nous:::KIND: {種類}
describe
(v,0000)
= it1::::X{説明する} [ON]{を}
= it1::::X{描写する} [ON]{を}
raise
(v,0000)
= it1:::AMOUNT_CHANGE:I{上げる} [ON]{を}
= it1::::I{育てる} [ON<HUMAN,ANIMAL,PLANT>]{を}
= it1::::I{集める} [ON<FUNDS>]{を}
reduce
(v,0000)
= it1:::AMOUNT_CHANGE:S{減らす} [ON]{を}
big
(a,99,bigger,biggest)
= adj::::A{大きい}
death
(n,0)
= nous:::EVENT: {死}
love
(v,0000)
= it1:::IMPRESSION:V{大好きな} [ON]{が}
= it1:R::IMPRESSION:X{愛する} [ON<HUMAN>]{を}
= it1:RP::IMPRESSION:I{愛される}
(n)
=@nouc:::EMOTION,DIRECTED: {愛}
=@nouc:::EMOTION,DIRECTED: {恋}
room
(n,0)
= nous:::ROOM,NATIVE: {部屋}
= nouc:::QUANTITY: {余地}
away
(adv)
= av1:::: {離れて}
= av1:::: {遠くに}
=@prt:::: {}
church
(n,0)
= nous:::FACILITY: {教会}
ever
(adv)
= av1:::: {かつて}
= av1:::: {今までに}
material
(n,0)
= nous:::MATERIAL: {材料}
= nous:::MATERIAL: {物質}
= nous:::INFORMATION,TOPICAL: {資料}
rise
(v,9900,rose,risen)
= ii1:::AMOUNT_CHANGE:R{上がる}
= ii1::::R{昇る} [SN<SPACE>] ([P(in)N<DIRECTION>]{から})
(n,0)
=@nous:::CHANGE: {上昇}
sense
(n,0)
= nous:::SENSATION: {感覚}
= nous:::IDEA: {意味}
(v,0000)
=@it1::::I{感じる} [ON]{を}
position
(n,0)
= nous:::POSITION: {位置}
= nous:::RANK: {地位}
= nous:::OPINION,TOPICAL: {立場}
support
(v,0000)
= it1::::I{支える} [ON]{を}
= it1:::RESULTING:X{支持する} [ON]{を}
= it1:::RESULTING:X{対応する} [SN<SOFTWARE,COMPUTER>][ON]{に}
= it1:::TECHNICAL,RESULTING:X{サポートする} [ON]{を}
(n)
=@nouc:::HELP,DIRECTED: {支持}
=@nouc:::HELP,DIRECTED: {支援}
=@nouc:::HELP,TECHNICAL,DIRECTED: {対応}
establish
(v,0000)
= it1:::MAKING:X{設立する} [ON]{を}
= it1:::MAKING:X{確立する} [ON]{を}
less
(adv)
= av1:::: {より少なく}
(a)
=@adj::::A{より少ない}
stay
(v,0000)
= ii1:::exist:X{滞在する} [PN<LOCATION,BUILDING>]{に}
= ii1:::exist:X{滞在する} [PN<TIME_UNIT>]
= ii1:::exist:R{残る}
(n,0)
=@nous:::PERIOD: {滞在}
country
(n,0)
= nous:::NATION: {国}
= nous:::UNIT,NATION: {か国}
= nouc:::AREA: {田舎}
explain
(v,0000)
= it1::::X{説明する} [OC]{と}
= it1::::X{説明する} [ON]{を}
level
(n,0)
= nous:::QUANTITY: {水準}
= nous:::QUANTITY,TECHNICAL: {レベル}
fear
(n,0)
= nous:::EMOTION,DIRECTED: {恐れ}
= nous:::EMOTION,DIRECTED: {恐怖}
(v,0000)
=@it1::::I{恐れる} [ON]{を}
amount
(n,0)
= nous:::QUANTITY,AMOUNT: {量}
= nous:::FUNDS,AMOUNT: {額}
job
(n,0)
= nous:::JOB: {仕事}
= nous:::JOB,TECHNICAL: {ジョブ}
perhaps
(adv)
= av1:::: {たぶん}
= av1:::: {おそらく}
suggest
(v,0000)
= it1::::X{提案する} [ON]{を}
= it1::::X{示唆する} [ON]{を}
best
(a)
= adj::::A{最も良い}
(adv)
=@av1:::: {最もよく}
dark
(a,00)
= adj:::AMBIENT:A{暗い}
(n)
=@nouc:::CONDITION: {暗やみ}
draw
(v,9900,drew,drawn)
= it1:::SKILL,MAKING:K{描く} [ON]{を}
= it1:::SKILL:K{引く} [ON<FIXTURE,FABRIC,SHAPE>]{を}
whole
(a)
= adj::::O{全体の}
= adj::::O{すべての}
(n,0)
=@nous:::THING: {全体}
apply
(v,0000)
= it1::::X{適用する} [ON]{を}
= it1::::X{応用する} [ON]{を}
= ii1::::M{申し込む}
= ii1:::TECHNICAL:I{適用される} ([P(to)N]{に})
concern
(n,0)
= nous:::ATTITUDE,DIRECTED: {関心}
= nous:::EMOTION,DIRECTED: {心配}
(v,0000)
=@it1::::X{関係する} [ON]{に}
=@it1::::I{心配させる} [ON]{を}
drop
(v,9909,dropped,dropped,dropping)
= it1:::MISHAP,AMOUNT_CHANGE:S{落とす} [ON]{を}
= it1:::TECHNICAL:X{破棄する} [ON]{を}
= ii1:::MISHAP,AMOUNT_CHANGE:I{落ちる}
= ii1:::AMOUNT_CHANGE:R{下がる} [SN<FUNDS,QUANTITY,MEASURE>]
(n,0)
=@nous:::LIQUID: {しずく}
=@nous:::ACTION,TECHNICAL: {ドロップ}
record
(n,0)
= nous:::DOCUMENT,TOPICAL: {記録}
= nous:::SOUND: {レコード}
= nous:::INFORMATION,TECHNICAL: {レコード}
(v,0000)
=@it1::::X{記録する} [ON]{を}
rate
(n,0)
= nous:::RATIO: {割合}
= nous:::RATIO: {速度}
= nous:::FUNDS: {料金}
wife
(n,9,wives)
= nous:::SPOUSE: {妻}
officer
(n,0)
= nous:::SOLDIER: {将校}
= nous:::OFFICIAL: {役人}
= nous:::OFFICIAL: {警官}
power
(n,0)
= nous:::QUANTITY: {力}
= nous:::NUMERAL,TECHNICAL: {累乗}
= nous:::RIGHT: {権力}
= nouc:::ENERGY: {電力}
control
(v,9909,controlled,controlled,controlling)
= it1::::X{制御する} [ON]{を}
= it1::::X{支配する} [ON]{を}
(n)
=@nouc:::ACTION: {制御}
=@nouc:::ACTION,AGAINST_OTHER: {支配}
design
(n,0)
= nous:::PLAN: {設計}
= nous:::PICTURE: {デザイン}
(v,0000)
=@it1:::MAKING,DESIGN:X{設計する} [ON]{を}
direct
(v,0000)
= it1:::MAKING:X{指示する} [ON]{を}
= it1:::MAKING:I{向ける} [ON]{を}
(a)
=@adj::::O{直接の}
hit
(v,9909,hit,hit,hitting)
= it1::::T{打つ} [ON]{を}
= it1::::R{当たる} [ON<SIGN,PURPOSE>]{に}
(n,0)
=@nous:::FIGHT: {打撃}
=@nous:::ACTION: {ヒット}
occur
(v,9909,occurred,occurred,occurring)
= ii1::::R{起こる}
= ii1::::I{生じる}
rather
(adv)
= av1:::: {むしろ}
= av1:::: {かなり}
city
(n,0)
= nous:::CITY: {都市}
= nous:::CITY: {市}
demand
(n,0)
= nous:::ACTION: {要求}
= nous:::ACTION: {需要}
(v,0000)
=@it1::::X{要求する} [ON]{を}
multiple
(a)
= adj::::O{複数の}
(n,0)
=@nous:::NUMERAL: {倍数}
individual
(n,0)
= nous:::HUMAN: {個人}
(a)
=@adj::::O{個々の}
range
(n,0)
= nous:::QUANTITY: {範囲}
= nous:::LAND: {山脈}
(v,0000)
=@ii1::::B{及ぶ}
represent
(v,0000)
= it1::::S{表す} [ON]{を}
= it1::::X{代表する} [ON]{を}
seek
(v,9900,sought,sought)
= it1::::S{探す} [ON]{を}
= it1::::I{求める} [ON]{を}
win
(v,9909,won,won,winning)
= it1::::T{勝つ} [ON]{に}
= it1::::R{勝ち取る} [ON<THING>]{を}
(n,0)
=@nous:::EVENT: {勝利}
attempt
(v,0000)
= it1:::CONATIVE:I{試みる} [ON]{を}
(n,0)
=@nous:::ACTION,INFINITIVAL: {試み}
cell
(n,0)
= nous:::TISSUE: {細胞}
= nous:::ROOM: {独房}
= nous:::INFORMATION,TECHNICAL: {セル}
god
(n,0)
= nous:::HUMAN: {神}
local
(a)
= adj::::O{地元の}
= adj::::O{地方の}
= adj:::TECHNICAL:O{ローカルの}
reason
(n,0)
= nous:::IDEA,INFINITIVAL: {理由}
= nouc:::ABILITY: {理性}
(v,0000)
=@ii1::::X{推論する}
spirit
(n,0)
= nous:::IDEA: {精神}
= nous:::IDEA: {霊}
wear
(v,9900,wore,worn)
= it1:R:::I{着る} [ON]{を}
= it1:R:::R{かぶる} [ON<HEADWEAR>]{を}
= it1:R:::K{はく} [ON<BOTTOMS,FOOTWEAR>]{を}
= it1:R:::X{する} [ON<ACCESSORY,CLOCK>]{を}
= it1:R:::I{身につける} [ON]{を}
clear
(a,00)
= adj::::V{明らかな}
= adj::::I{澄んでいる}
(v,0000)
=@it1::::I{片付ける} [ON]{を}
hour
(n,0)
= nous:::UNIT,TIME_UNIT: {時間}
stress
(n)
= nouc:::CONDITION: {ストレス}
= nous:::QUANTITY: {圧力}
(v,0000)
=@it1::::X{強調する} [ON]{を}
young
(a,00)
= adj::::A{若い}
arm
(n,0)
= nous:::LIMB: {腕}
= nous:::WEAPON: {武器}
(v,0000)
=@it1::::I{武装させる} [ON]{を}
involve
(v,0000)
= it1::::M{含む} [ON]{を}
= it1::::M{巻き込む} [ON]{を}
wonder
(v,0000)
= it1::::W{不思議に思う} [ON]{を}
(n,0)
=@nous:::EMOTION,DIRECTED: {驚き}
accept
(v,0000)
= it1::::I{受け入れる} [ON]{を}
= it1:::TECHNICAL:I{受け付ける} [ON]{を}
approach
(v,0000)
= it1::::K{近づく} [ON]{に}
= it1::::M{取り組む} [ON]{に}
(n,0)
=@nous:::METHOD: {方法}
=@nous:::MOTION: {接近}
difference
(n,0)
= nous:::RELATION: {違い}
= nous:::RELATION: {差}
prove
(v,0000)
= it1::::X{証明する} [ON]{を}
= ii2::::X{判明する} [CA]{に}
view
(n,0)
= nous:::OPINION,TOPICAL: {見方}
= nous:::OPINION,TOPICAL: {意見}
= nous:::SCENERY: {眺め}
= nous:::INFORMATION,TECHNICAL: {ビュー}
(v,0000)
=@it1::::I{見る} [ON]{を}
express
(v,0000)
= it1::::X{表現する} [ON]{を}
= it1::::S{表す} [ON<FEELING>]{を}
(a)
=@adj::::O{急行の}
ground
(n)
= nouc:::LAND: {地面}
= nous:::IDEA: {根拠}
probably
(adv)
= av1:::: {おそらく}
system
(n,0)
= nous:::METHOD: {システム}
= nous:::METHOD: {制度}
= nous:::METHOD: {体系}
today
(adv)
= av1:::: {今日}
(n,0)
=@nous:::DAY: {今日}
plant
(n,0)
= nous:::PLANT: {植物}
= nous:::FACILITY: {工場}
(v,0000)
=@it1::::I{植える} [ON]{を}
public
(a)
= adj::::O{公共の}
= adj::::O{公の}
(n)
=@nouc:::CROWD: {大衆}
air
(n,0)
= nouc:::GAS: {空気}
= nous:::SPACE: {空中}
center
(n,0)
= nous:::POSITION: {中心}
= nous:::FACILITY: {センター}
choose
(v,9900,chose,chosen)
= it1::::B{選ぶ} [ON]{を}
claim
(v,0000)
= it1::::X{主張する} [OC]{と}
= it1::::X{主張する} [ON]{を}
= it1::::X{要求する} [ON]{を}
(n,0)
=@nous:::OPINION,TOPICAL: {主張}
=@nous:::SPEECH,TOPICAL: {請求}
feed
(v,9900,fed,fed)
= it1::::I{食べ物を与える} [ON]{を}
= it1::::W{養う} [ON]{を}
= it1:::TECHNICAL:S{渡す} [ON]{を}
quite
(adv)
= av1:::: {かなり}
= av1:::: {全く}
join
(v,0000)
= it1::::X{参加する} [ON]{に}
= it1::::R{加わる} [ON]{に}
= it1::::R{入る} [ON<ORGANIZATION>]{に}
= it1::::G{つなぐ} [ON<OBJECT,MACHINE,MATERIAL>]{を}
= it1:::TECHNICAL:X{結合する} [ON]{を}
kill
(v,0000)
= it1::::S{殺す} [ON]{を}
= it1:::TECHNICAL:X{強制終了する} [ON]{を}
order
(n,0)
= nous:::TRADE: {注文}
= nous:::SPEECH,TOPICAL: {命令}
= nous:::CONDITION,TECHNICAL: {順序}
= nouc:::CONDITION: {順序}
= nouc:::CONDITION: {秩序}
= nouc:::CONDITION,TECHNICAL: {順序}
=$nous:::TRADE,POLITE: {ご注文}
(v,0000)
=@it1:::URGING:I{命じる} [ON]{を}
=@it1::::X{注文する} [ON<MATTER>]{を}
share
(v,0000)
= it1::::X{共有する} [ON]{を}
= it1::::I{分ける} [ON]{を}
(n,0)
=@nous:::PORTION: {分け前}
=@nous:::FUNDS: {株}
suddenly
(adv)
= av1:::: {突然}
fail
(v,0000)
= ii1:::OUTCOME:X{失敗する}
= it1::::X{落第する} [ON<EXAM,LESSON>]{に}
government
(n,0)
= nous:::GOVERNMENT: {政府}
smile
(v,0000)
= ii1::::W{笑う}
= ii1::::M{ほほえむ}
(n,0)
=@nous:::ACTION: {ほほえみ}
already
(adv)
= av1:::LASTING: {すでに}
= av1:::LASTING: {もう}
history
(n,0)
= nouc:::FIELD: {歴史}
= nouc:::INFORMATION,TECHNICAL: {履歴}
list
(n,0)
= nous:::DOCUMENT,TOPICAL: {リスト}
= nous:::DOCUMENT,TOPICAL: {一覧表}
(v,0000)
=@it1::::X{列挙する} [ON]{を}
=@it1:::TECHNICAL:X{一覧表示する} [ON]{を}
month
(n,0)
= nous:::TIME_UNIT: {月}
= nous:::UNIT,TIME_UNIT: {か月}
recognize
(v,0000)
= it1::::X{認識する} [ON]{を}
= it1::::I{認める} [ON]{を}
# The British spelling, with the same senses.
recognise
(v,0000)
= it1::::X{認識する} [ON]{を}
= it1::::I{認める} [ON]{を}
# The British spelling of summarize, whose sense the import gives.
summarise
(v,0000)
= it1::::X{要約する} [ON]{を}
tree
(n,0)
= nous:::TREE: {木}
= nous:::FIGURE,TECHNICAL: {ツリー}
week
(n,0)
= nous:::TIME_UNIT: {週}
= nous:::UNIT,TIME_UNIT: {週間}
age
(n,0)
= nous:::PERIOD: {年齢}
= nous:::ERA: {時代}
purpose
(n,0)
= nous:::PURPOSE: {目的}
war
(n,0)
= nous:::WAR: {戦争}
company
(n,0)
= nous:::COMPANY: {会社}
= nouc:::ACQUAINTANCE: {仲間}
exist
(v,0000)
= ii1::::X{存在する}
low
(a,00)
= adj::::A{低い}
= adj::::A{安い} [SN<PRICE>]
= adj::::A{少ない} [SN<AMOUNT>]
measure
(v,0000)
= it1::::R{測る} [ON]{を}
(n,0)
=@nous:::METHOD: {手段}
=@nous:::UNIT,MEASURE: {単位}
break
(v,9900,broke,broken)
= it1:::MISHAP,RESULTING:S{壊す} [ON]{を}
= it1:::MISHAP:R{破る} [ON<LAW,SPEECH>]{を}
= it1:::MISHAP:R{折る} [ON<LIMB,TISSUE>]{を}
= ii1:::MISHAP:I{壊れる}
(n,0)
=@nous:::HOLIDAY: {休憩}
business
(n,0)
= nouc:::TRADE: {商売}
= nouc:::TRADE: {事業}
= nous:::COMPANY: {会社}
buy
(v,9900,bought,bought)
= it1::::W{買う} [ON]{を}
horse
(n,0)
= nous:::BEAST: {馬}
maintain
(v,0000)
= it1::::X{維持する} [ON]{を}
= it1:::TECHNICAL:X{保守する} [ON]{を}
= it1::::X{主張する} [ON]{を}
pressure
(n,0)
= nouc:::QUANTITY: {圧力}
(v,0000)
=@it1::::I{圧力をかける} [ON]{に}
rest
(n)
= nouc:::ACTION: {休息}
= nous:::PORTION: {残り}
= nous:::PORTION: {残り} [P(of)N]
= nous:::PORTION,TECHNICAL: {残り}
(v,0000)
=@ii1::::M{休む}
assume
(v,0000)
= it1::::X{仮定する} [ON]{を}
= it1::::I{引き受ける} [ON]{を}
century
(n,0)
= nous:::UNIT,TIME_UNIT: {世紀}
really
(adv)
= av1:::: {本当に}
throw
(v,9900,threw,thrown)
= it1::::I{投げる} [ON]{を}
base
(n,0)
= nous:::POSITION: {基礎}
= nous:::POSITION: {基地}
(v,0000)
=@it1:::RESULTING:I{基づかせる} [ON]{を}
care
(n)
= nouc:::HELP,DIRECTED: {世話}
= nouc:::ACTION: {注意}
(v,0000)
=@ii1::::X{気にする}
feeling
(n,0)
= nous:::FEELING: {感情}
= nous:::FEELING: {気持ち}
mother
(n,0)
= nous:::PARENT: {母}
= nous:::PARENT: {母親} [AA<HUMAN>]
picture
(n,0)
= nous:::PAINTING: {絵}
= nous:::PHOTO: {写真}
(v,0000)
=@it1::::K{描く} [ON]{を}
prevent
(v,0000)
= it1:::HINDERING:G{防ぐ} [ON]{を}
= it1:::HINDERING:I{妨げる} [ON]{を}
remove
(v,0000)
= it1::::K{取り除く} [ON]{を}
= it1::::G{脱ぐ} [ON<GARMENT,BOTTOMS,HEADWEAR,FOOTWEAR>]{を}
= it1::::S{外す} [ON<ACCESSORY>]{を}
= it1::::K{取り除く} [ON<CONTAINER,FURNITURE,CASH>]{を}
= it1::::S{取り外す} [ON<MACHINE,OBJECT>]{を}
= it1:::TECHNICAL,HANDLING:X{削除する} [ON]{を}
thought
(n,0)
= nous:::IDEA: {考え}
= nous:::IDEA: {思考}
course
(n,0)
= nous:::ROUTE: {進路}
= nous:::LESSON,TOPICAL: {講座}
= nous:::DISH: {料理}
land
(n)
= nouc:::LAND: {土地}
= nouc:::LAND: {陸}
= nous:::NATION: {国}
(v,0000)
=@ii1::::X{着陸する}
permit
(v,9909,permitted,permitted,permitting)
= it1:::LETTING:S{許す} [ON]{を}
= it1:::LETTING:X{許可する} [ON]{を}
(n,0)
=@nous:::CARD,TOPICAL: {許可証}
achieve
(v,0000)
= it1::::X{達成する} [ON]{を}
deal
(n,0)
= nous:::TRADE: {取引}
(v,9900,dealt,dealt)
=@ii1::::W{扱う}
visit
(v,0000)
= it1::::X{訪問する} [ON]{を}
= it1::::I{訪れる} [ON]{を}
= it1::::I{訪ねる} [ON<HUMAN>]{を}
(n,0)
=@nous:::TRAVEL: {訪問}
fill
(v,0000)
= it1::::S{満たす} [ON]{を}
= it1::::X{いっぱいにする} [ON]{を}
method
(n,0)
= nous:::METHOD: {方法}
= nous:::METHOD,TECHNICAL: {メソッド}
sometimes
(adv)
= av1:::FREQUENCY: {時々}
trial
(n,0)
= nous:::EVENT: {裁判}
= nous:::ACTION: {試み}
= nous:::EXAM: {試験}
true
(a,00)
= adj::::O{本当の}
= adj::::O{真実の}
= adj:::TECHNICAL:O{真の}
# true and false also name the values an option is set to or defaults to.
(n,0)
=@nouc:::INFORMATION: {真}
false
(a,00)
= adj::::O{偽の}
= adj::::O{誤りの}
(n,0)
=@nouc:::INFORMATION: {偽}
effort
(n,0)
= nous:::ACTION,EXERTION,INFINITIVAL: {努力}
evidence
(n,0)
= nouc:::INFORMATION,TOPICAL: {証拠}
hard
(a,00)
= adj::::A{難しい}
= adj::::A{固い} [SN<MATERIAL,FURNITURE,FOOD,OBJECT>]
(adv,00)
=@av1:::: {一生懸命}
=@av1:::: {激しく}
listen
(v,0000)
= it1::::K{聞く} [ON]{を}
= ii1:::TECHNICAL:I{待ち受ける}
morning
(n,0)
= nous:::IN_DAY: {朝}
= nous:::IN_DAY: {午前}
sure
(a,00)
= adj::::V{確かな}
= adj::::I{確信している} [SN<HUMAN>]
wall
(n,0)
= nous:::FIXTURE: {壁}
gun
(n,0)
= nous:::WEAPON: {銃}
matter
(n,0)
= nous:::MATTER: {物質}
= nous:::PROBLEM: {問題}
= nous:::THING: {事柄}
(v,0000)
=@ii1::::3{重要である}
minute
(n,0)
= nous:::UNIT,TIME_UNIT: {分}
(a)
=@adj::::A{細かい}
section
(n,0)
= nous:::PORTION: {部分}
= nous:::DISTRICT: {区域}
= nous:::THING: {節}
= nous:::PORTION,TECHNICAL: {セクション}
shoot
(v,9900,shot,shot)
= it1::::T{撃つ} [ON]{を}
= it1::::X{撮影する} [ON<FILM,PHOTO,SCENERY>]{を}
together
(adv)
= av1:::: {一緒に}
law
(n,0)
= nous:::LAW: {法律}
= nous:::RULE: {法則}
period
(n,0)
= nous:::PERIOD: {期間}
= nous:::ERA: {時代}
= nous:::THING: {ピリオド}
road
(n,0)
= nous:::ROUTE: {道路}
= nous:::ROUTE: {道}
highway
(n,0)
= nous:::ROUTE: {高速道路}
sell
(v,9900,sold,sold)
= it1::::R{売る} [ON]{を}
# A shop or a firm sells what it has for sale: 売っている.
= it1:R:::R{売る} [SN<SHOP,COMPANY>][ON]{を}
usually
(adv)
= av1:::FREQUENCY: {たいてい}
= av1:::FREQUENCY: {普通}
blue
(a,00)
= adj::::A{青い}
(n)
=@nouc:::COLOR: {青}
cut
(v,9909,cut,cut,cutting)
= it1:::AMOUNT_CHANGE:R{切る} [ON]{を}
= it1:::AMOUNT_CHANGE:X{削減する} [ON<QUANTITY>]{を}
(n,0)
=@nous:::ILLNESS: {切り傷}
=@nous:::ACTION: {削減}
experiment
(n,0)
= nous:::STUDY: {実験}
(v,0000)
=@ii1::::X{実験する}
further
(adv)
= av1:::: {さらに}
(a)
=@adj::::O{それ以上の}
process
(n,0)
= nous:::METHOD: {過程}
= nous:::METHOD: {方法}
= nous:::METHOD,TECHNICAL: {プロセス}
(v,0000)
=@it1::::X{処理する} [ON]{を}
realize
(v,0000)
= it1::::K{気づく} [ON]{に}
= it1::::X{実現する} [ON<PLAN,PURPOSE,DESIRE>]{を}
stare
(v,0000)
= it1::::I{じっと見る} [ON]{を}
= it1::::I{見つめる} [ON]{を}
earth
(n,0)
= nouc:::SPACE: {地球}
= nouc:::EARTH: {土}
fellow
(n,0)
= nous:::ACQUAINTANCE: {仲間}
= nous:::ADULT: {男}
(a)
=@adj::::O{仲間の}
office
(n,0)
= nous:::FACILITY: {事務所}
= nous:::COMPANY: {会社}
=@nous:::JOB: {職務}
ride
(v,9900,rode,ridden)
= it1:::SKILL:R{乗る} [ON]{に}
(n,0)
=@nous:::TRAVEL: {乗ること}
society
(n,0)
= nous:::ORGANIZATION: {社会}
= nous:::ASSOCIATION: {協会}
catch
(v,9900,caught,caught)
= it1::::I{捕まえる} [ON]{を}
= it1::::W{間に合う} [ON<VEHICLE>]{に}
= it1::::R{罹る} [ON<ILLNESS>]{に}
charge
(n,0)
= nous:::FUNDS,PRICE: {料金}
= nous:::LAW: {告発}
(v,0000)
=@it1::::X{請求する} [ON]{を}
=@it1::::X{告発する} [ON<HUMAN,ORGANIZATION>]{を}
=@it1::::X{充電する} [ON<MACHINE>]{を}
half
(n,9,halves)
= nous:::PORTION: {半分}
(a)
=@adj::::O{半分の}
mass
(n,0)
= nouc:::QUANTITY: {大量}
= nouc:::DIMENSION: {質量}
= nous:::CEREMONY: {ミサ}
social
(a)
= adj::::O{社会の}
= adj::::V{社交的な}
total
(a)
= adj::::O{全体の}
= adj::::O{総計の}
(n,0)
=@nous:::NUMERAL: {合計}
activity
(n,0)
= nous:::ACTION: {活動}
agree
(v,0000)
= ii1::::X{同意する}
= ii1::::X{賛成する}
enjoy
(v,0000)
= it1::::M{楽しむ} [ON]{を}
= it1::::M{楽しむ} [OV]{を}
human
(a)
= adj::::O{人間の}
(n,2)
=@nous:::HUMAN: {人間}
money
(n)
= nouc:::FUNDS: {お金}
= nouc:::FUNDS: {金}
temperature
(n,0)
= nous:::DIMENSION: {温度}
= nous:::DIMENSION: {体温}
white
(a,00)
= adj::::A{白い}
(n)
=@nouc:::COLOR: {白}
alone
(adv)
= av1:::: {一人で}
(a)
=@adj::::O{一人の}
announce
(v,0000)
= it1::::X{発表する} [OC]{と}
= it1::::X{発表する} [ON]{を}
= it1::::I{知らせる} [ON]{を}
available
(a)
= adj::::R{利用できる}
= adj::::R{手に入る}
condition
(n,0)
= nous:::CONDITION: {状態}
= nous:::CONDITION,TECHNICAL: {条件}
= nous:::CONDITION: {条件} [P(of)N<CONTRACT,LAW,RULE,DOCUMENT>]
dead
(a,00)
= adj::::I{死んでいる}
enemy
(n,0)
= nous:::ACQUAINTANCE: {敵}
forget
(v,9909,forgot,forgotten,forgetting)
= it1:::MISHAP:I{忘れる} [ON]{を}
major
(a)
= adj::::V{主要な}
= adj::::V{大きな}
(n,0)
=@nous:::SOLDIER: {少佐}
=@nous:::NUMERAL,TECHNICAL: {メジャー}
mention
(v,0000)
= it1::::X{言及する} [ON]{に}
(n,0)
=@nous:::SPEECH,TOPICAL: {言及}
street
(n,0)
= nous:::ROUTE: {通り}
= nous:::ROUTE: {街路}
strong
(a,00)
= adj::::A{強い}
= adj::::A{力が強い} [SN<HUMAN,ANIMAL>]
= adj::::A{強い} [SN<ALCOHOL>]
= adj::::A{濃い} [SN<DRINK>]
subject
(n,0)
= nous:::IDEA: {主題}
= nous:::IDEA: {話題}
= nous:::FIELD: {科目}
= nous:::CITIZEN: {臣民}
(v,0000)
=@it1::::S{さらす} [ON]{を} ([P(to)N]{に})
wave
(n,0)
= nous:::OBJECT: {波}
(v,0000)
=@ii1::::R{手を振る}
attend
(v,0000)
= it1::::X{出席する} [ON]{に}
= it1::::W{通う} [ON<SCHOOL,FACILITY>]{に}
real
(a)
= adj::::O{本当の}
= adj::::O{現実の}
step
(n,0)
= nous:::MOTION: {歩み}
= nous:::ACTION: {段階}
= nous:::METHOD,TECHNICAL: {手順}
(v,9909,stepped,stepped,stepping)
=@ii1::::M{歩む}
observe
(v,0000)
= it1::::X{観察する} [ON]{を}
= it1::::R{守る} [ON]{を}
strike
(v,9900,struck,struck)
= it1::::T{打つ} [ON]{を}
(n,0)
=@nous:::EVENT: {ストライキ}
teach
(v,9900,taught,taught)
= it2:::URGING:I{教える} [QN]{に}[ON]{を}
therefore
(adv)
= av1:::: {したがって}
= av1:::: {それゆえ}
battle
(n,0)
= nous:::WAR: {戦い}
= nous:::WAR: {戦闘}
conduct
(v,0000)
= it1::::W{行う} [ON]{を}
= it1::::K{導く} [ON]{を}
(n)
=@nouc:::ACTION: {行い}
discover
(v,0000)
= it1:::MAKING:X{発見する} [ON]{を}
full
(a,00)
= adj::::O{いっぱいの}
= adj::::V{完全な}
= adj:::TECHNICAL:V{完全な}
function
(n,0)
= nous:::METHOD: {機能}
= nous:::NUMBER,NUMERAL: {関数}
= nous:::NUMBER,NUMERAL,TECHNICAL: {関数}
(v,0000)
=@ii1::::X{機能する}
product
(n,0)
= nous:::OBJECT: {製品}
= nous:::OBJECT: {産物}
single
(a)
= adj::::O{一つの}
= adj::::O{独身の}
trouble
(n)
= nouc:::PROBLEM: {困難}
= nouc:::PROBLEM: {問題}
(v,0000)
=@it1::::I{悩ませる} [ON]{を}
various
(a)
= adj::::V{様々な}
file
(n,0)
= nous:::DOCUMENT,TOPICAL: {ファイル}
= nous:::DOCUMENT,TOPICAL: {書類}
(v,0000)
=@it1::::X{提出する} [ON]{を}
red
(a)
= adj::::A{赤い}
(n)
=@nouc:::COLOR: {赤}
sing
(v,9900,sang,sung)
= it1:::SKILL:W{歌う} [ON]{を}
= ii1:::SKILL:W{歌う}
community
(n,0)
= nous:::ORGANIZATION: {共同体}
= nous:::ORGANIZATION: {地域社会}
else
(adv)
= av1:::: {他に}
game
(n,0)
= nous:::MATCH: {試合}
= nous:::GAME: {ゲーム}
leg
(n,0)
= nous:::LIMB: {脚}
test
(n,0)
= nous:::EXAM: {試験}
= nous:::EXAM: {テスト}
= nous:::EXAM,TECHNICAL,EVERYDAY: {テスト}
(v,0000)
=@it1::::S{試す} [ON]{を}
=@it1::::X{検査する} [ON]{を}
bear
(v,9900,bore,borne)
= it1::::I{耐える} [ON]{に}
= it1::::M{産む} [ON<OFFSPRING,ANIMAL>]{を}
(n,0)
=@nous:::BEAST: {熊}
born
(v,pppp)
= pt1::::M{生む} [ON]{を}
discuss
(v,0000)
= it1::::X{議論する} [ON]{を}
= it1::::W{話し合う} [ON]{を}
heart
(n,0)
= nous:::ORGAN: {心臓}
= nous:::FEELING: {心}
prepare
(v,0000)
= it1::::X{準備する} [ON]{を}
situation
(n,0)
= nous:::CONDITION: {状況}
= nous:::CONDITION: {立場}
space
(n,0)
= nouc:::LOCATION: {空間}
= nouc:::SPACE: {宇宙}
= nouc:::SIGN,TECHNICAL: {空白}
= nous:::QUANTITY: {余地}
finally
(adv)
= av1:::: {ついに}
= av1:::: {最後に}
stage
(n,0)
= nous:::BUILDING: {舞台}
= nous:::PERIOD: {段階}
= nous:::PERIOD,TECHNICAL: {段階}
(v,0000)
=@it1::::X{上演する} [ON]{を}
=@it1:::TECHNICAL:X{ステージする} [ON]{を}
supply
(n,0)
= nous:::QUANTITY: {供給}
(v,0000)
=@it1::::X{供給する} [ON]{に} [P(with)N]{を}
=@it1::::X{供給する} [ON]{を}
=@it1:::TECHNICAL:X{指定する} [ON]{を}
treat
(v,0000)
= it1::::W{扱う} [ON]{を}
= it1::::X{治療する} [ON]{を}
(n,0)
=@nous:::DISH: {ごちそう}
ago
(adv)
= av1:::: {前に}
distance
(n,0)
= nous:::DIMENSION: {距離}
father
(n,0)
= nous:::PARENT: {父}
= nous:::PARENT: {父親} [AA<HUMAN>]
national
(a)
= adj::::O{国家の}
= adj::::O{国民の}
necessary
(a)
= adj:::POSSIBILITY:V{必要な}
operate
(v,0000)
= it1::::X{操作する} [ON]{を}
= it1::::X{運営する} [ON]{を}
= ii1::::X{手術する}
= ii1:::TECHNICAL:X{操作する} [P(on)N]{を}
= ii1:::TECHNICAL:X{動作する}
sleep
(v,9900,slept,slept)
= ii1::::R{眠る}
= ii1:::TECHNICAL:X{スリープする}
(n)
=@nouc:::ACTION: {睡眠}
=@nouc:::ACTION,TECHNICAL,EVERYDAY: {スリープ}
suppose
(v,0000)
= it1::::W{思う} [ON]{を}
= it1::::X{仮定する} [ON]{を}
table
(n,0)
= nous:::FURNITURE: {テーブル}
= nous:::FURNITURE: {机}
= nous:::FIGURE: {表}
= nous:::FIGURE,TECHNICAL: {表}
window
(n,0)
= nous:::FIXTURE: {窓}
= nous:::FIXTURE: {ウィンドウ} [P(of)N<SOFTWARE,COMPUTER>]
= nous:::FIXTURE,TECHNICAL: {ウィンドウ}
able
(a)
= adj::::V{有能な}
feature
(n,0)
= nous:::PROPERTY: {特徴}
(v,0000)
=@it1:R:::I{備える} [ON]{を}
=@it1::::X{特集する} [ON]{を}
issue
(n,0)
= nous:::PROBLEM: {問題}
= nous:::MAGAZINE,TOPICAL: {号}
(v,0000)
=@it1::::X{発行する} [ON]{を}
=@it1::::S{出す} [ON<MESSAGE>]{を}
laugh
(v,0000)
= ii1::::W{笑う}
(n,0)
=@nous:::VOICE: {笑い}
push
(v,0000)
= it1::::S{押す} [ON]{を}
= it1:::TECHNICAL:X{プッシュする} [ON]{を}
reflect
(v,0000)
= it1::::X{反射する} [ON]{を}
= it1::::X{反映する} [ON]{を}
smoke
(n)
= nouc:::GAS: {煙}
(v,0000)
=@ii1::::W{たばこを吸う}
student
(n,0)
= nous:::LEARNER: {学生}
= nous:::LEARNER: {生徒}
forward
(adv)
= av1:::: {前へ}
(a)
=@adj::::O{前方の}
(v,0000)
=%it1::::X{転送する} [ON<MESSAGE,LETTER,DOCUMENT>]{を}
=%it1::::R{送る} [ON]{を}
=%it1:::TECHNICAL:X{転送する} [ON]{を}
shake
(v,9900,shook,shaken)
= it1::::R{振る} [ON]{を}
= it1::::S{揺らす} [ON]{を}
= ii1::::I{揺れる}
meaning
(n,0)
= nous:::IDEA: {意味}
save
(v,0000)
= it1::::W{救う} [ON]{を}
= it1::::X{節約する} [ON<FUNDS,PERIOD,ENERGY,QUANTITY>]{を}
= it1::::X{保存する} [ON<DOCUMENT,SOFTWARE,INFORMATION,CHANGE,PICTURE,METHOD,WORD>]{を}
= it1:::TECHNICAL,EVERYDAY:X{保存する} [ON<MATTER,ORGANIZATION,ACTION,IDEA,CONDITION,PROPERTY,LANGUAGE>]{を}
top
(n,0)
= nous:::POSITION: {頂上}
= nous:::POSITION: {上部}
= nous:::POSITION,TECHNICAL: {先頭}
(a)
=@adj::::O{最高の}
(v,0000)
=@it1::::R{上回る} [ON]{を}
=@it1::::W{覆う} [ON]{を}
touch
(v,0000)
= it1::::R{触る} [ON]{を}
= it1::::I{触れる} [ON]{に}
(n,0)
=@nous:::MOTION: {接触}
town
(n,0)
= nous:::CITY: {町}
wage
(n,0)
= nous:::FUNDS,PRICE: {賃金}
attitude
(n,0)
= nous:::ATTITUDE,DIRECTED: {態度}
compare
(v,0000)
= it1::::I{比べる} [ON]{を}
= it1::::X{比較する} [ON]{を}
eat
(v,9900,ate,eaten)
= it1::::I{食べる} [ON]{を}
=@ii1::::I{食べる}
=@ii1:::ACTIVITY:X{食事をする}
improve
(v,0000)
= it1::::X{改善する} [ON]{を}
= it1::::I{向上させる} [ON]{を}
= ii1::::R{よくなる}
left
(a)
= adj::::O{左の}
(n,0)
=@nous:::DIRECTION: {左}
member
(n,0)
= nous:::CITIZEN: {会員}
= nous:::CITIZEN: {一員}
= nous:::PORTION,TECHNICAL: {メンバー}
normal
(a)
= adj::::O{普通の}
= adj::::V{正常な}
= adj:::TECHNICAL:O{通常の}
religious
(a)
= adj::::O{宗教の}
= adj::::A{信心深い}
short
(a,00)
= adj::::A{短い}
= adj::::A{背が低い} [SN<HUMAN>]
slowly
(adv)
= av1:::: {ゆっくり}
admit
(v,9909,admitted,admitted,admitting)
= it1::::I{認める} [ON]{を}
attention
(n,0)
= nouc:::ACTION: {注意}
= nouc:::ACTION: {注目}
direction
(n,0)
= nous:::DIRECTION: {方向}
= nous:::SPEECH,TOPICAL: {指示}
doctor
(n,0)
= nous:::MEDIC: {医者}
= nous:::SCIENTIST: {博士}
imagine
(v,0000)
= it1::::X{想像する} [ON]{を}
influence
(n)
= nouc:::RELATION: {影響}
(v,0000)
=@it1::::X{影響する} [ON]{に}
average
(n,0)
= nous:::NUMERAL: {平均}
(a)
=@adj::::O{平均の}
check
(v,0000)
= it1::::X{確認する} [ON]{を}
= it1::::I{調べる} [ON]{を}
(n,0)
=@nous:::ACTION: {点検}
=@nous:::CARD,TOPICAL: {小切手}
=@nous:::ACTION,TECHNICAL: {検査}
data
(n)
= nouc:::INFORMATION,TOPICAL: {データ}
nature
(n,0)
= nouc:::CONDITION: {自然}
= nouc:::CHARACTER: {性質} [P(of)N]
object
(n,0)
= nous:::OBJECT: {物}
= nous:::OBJECT: {物体}
= nous:::PURPOSE: {目的}
= nous:::OBJECT,TECHNICAL: {オブジェクト}
(v,0000)
=@ii1::::X{反対する}
patient
(n,0)
= nous:::CLIENT: {患者}
(a)
=@adj::::A{忍耐強い}
pull
(v,0000)
= it1::::K{引く} [ON]{を}
= it1:::TECHNICAL:M{取り込む} [ON]{を}
quality
(n,0)
= nous:::PROPERTY: {質}
= nous:::PROPERTY: {品質}
reply
(v,0000)
= ii1::::I{答える}
= ii1::::X{返事をする}
(n,0)
=@nous:::SPEECH,TOPICAL: {返事}
=$nous:::SPEECH,TOPICAL,POLITE: {お返事}
rifle
(n,0)
= nous:::WEAPON: {ライフル}
separate
(a)
= adj::::O{別々の}
= adj:::TECHNICAL:O{別の}
(v,0000)
=@it1:::SEPARATING:I{分ける} [ON]{を}
sign
(n,0)
= nous:::WORD: {記号}
= nous:::SIGN: {標識}
= nous:::IDEA: {兆し}
(v,0000)
=@it1::::X{署名する} [ON]{を}
deny
(v,0000)
= it1::::X{否定する} [ON]{を}
march
(v,0000)
= ii1::::X{行進する}
(n,0)
=@nous:::EVENT: {行進}
mark
(n,0)
= nous:::SIGN: {印}
= nous:::NUMERAL: {点数}
(v,0000)
=@it1::::I{印をつける} [ON]{を}
=@it1:::TECHNICAL:X{マークする} [ON]{を}
notice
(v,0000)
= it1::::K{気づく} [OC]{ことに}
= it1::::K{気づく} [ON]{に}
(n,0)
=@nous:::MESSAGE,TOPICAL: {通知}
=@nous:::SIGN: {掲示}
simple
(a,00)
= adj::::V{簡単な}
= adj::::V{単純な}
size
(n,0)
= nous:::DIMENSION: {大きさ}
= nous:::DIMENSION: {サイズ}
= nous:::DIMENSION,TECHNICAL: {サイズ}
swing
(v,9900,swung,swung)
= it1::::R{振る} [ON]{を}
= ii1::::I{揺れる}
(n,0)
=@nous:::OBJECT: {ぶらんこ}
art
(n,0)
= nouc:::FIELD: {芸術}
= nouc:::FIELD: {美術}
easy
(a,00)
= adj::::V{簡単な}
= adj::::A{易しい}
hang
(v,9900,hung,hung)
= it1::::I{掛ける} [ON]{を}
= it1::::S{つるす} [ON]{を}
= ii1::::R{掛かる}
lack
(n)
= nouc:::CONDITION: {不足}
= nouc:::CONDITION: {欠如}
(v,0000)
=@it1::::K{欠く} [ON]{を}
price
(n,0)
= nous:::FUNDS,PRICE: {価格}
= nous:::FUNDS,NATIVE,PRICE: {値段}
rule
(n,0)
= nous:::RULE: {規則}
= nous:::ACTION: {支配}
(v,0000)
=@it1::::X{支配する} [ON]{を}
car
(n,0)
= nous:::CAR: {車}
= nous:::CAR: {自動車}
declare
(v,0000)
= it1::::X{宣言する} [ON]{を}
letter
(n,0)
= nous:::LETTER,TOPICAL: {手紙}
= nous:::WORD: {文字}
= nous:::WORD,TECHNICAL: {文字}
=$nous:::LETTER,TOPICAL,POLITE: {お手紙}
limit
(n,0)
= nous:::QUANTITY: {限界}
= nous:::QUANTITY: {制限}
= nous:::QUANTITY,TECHNICAL: {制限}
(v,0000)
=@it1::::X{制限する} [ON]{を}
literature
(n)
= nouc:::FIELD: {文学}
manner
(n,0)
= nous:::METHOD: {方法}
= nous:::ATTITUDE,DIRECTED: {態度}
merely
(adv)
= av1:::: {単に}
= avo:::: {だけ}
modern
(a)
= adj::::O{現代の}
particular
(a)
= adj::::O{特定の}
= adj::::V{特別な}
pattern
(n,0)
= nous:::PICTURE: {模様}
= nous:::KIND: {型}
= nous:::METHOD: {様式}
= nous:::KIND,TECHNICAL: {パターン}
remark
(n,0)
= nous:::MESSAGE,TOPICAL: {意見}
= nous:::MESSAGE,TOPICAL: {発言}
(v,0000)
=@it1::::I{述べる} [ON]{を}
tall
(a,00)
= adj::::A{背が高い}
= adj::::A{高い} [SN<BUILDING,PLANT,LAND,FIXTURE>]
black
(a,00)
= adj::::A{黒い}
(n)
=@nouc:::COLOR: {黒}
color
(n,0)
= nous:::COLOR: {色}
= nous:::UNIT,COLOR: {色}
(v,0000)
=@it1::::I{色をつける} [ON]{を}
common
(a)
= adj::::O{共通の}
= adj::::O{普通の}
contribute
(v,0000)
= ii1::::X{貢献する}
= ii1::::X{寄付する}
desire
(n,0)
= nous:::DESIRE: {欲望}
= nous:::DESIRE: {願望}
(v,0000)
=@it1::::M{望む} [ON]{を}
destroy
(v,0000)
= it1::::X{破壊する} [ON]{を}
finish
(v,0000)
= it1:::COMPLETIVE:I{終える} [ON]{を}
= it1:::COMPLETIVE:I{終える} [OV]{を}
= it1::::I{仕上げる} [ON]{を}
(n,0)
=@nous:::MOMENT: {終わり}
paper
(n)
= nouc:::PAPER: {紙}
= nous:::NEWSPAPER,TOPICAL: {新聞}
= nous:::DOCUMENT,TOPICAL: {論文}
regard
(v,0000)
= it3::::S{みなす} [ON]{を}[CA]{に}
= it3::::I{考える} [ON]{を}[CA]{に}
(n)
=@nouc:::ATTITUDE,DIRECTED: {尊敬}
=@nouc:::ATTITUDE,DIRECTED: {配慮}
region
(n,0)
= nous:::AREA: {地域}
= nous:::AREA: {地方}
= nous:::AREA,TECHNICAL: {領域}
religion
(n,0)
= nous:::BELIEF: {宗教}
scene
(n,0)
= nous:::SCENERY: {場面}
= nous:::SCENERY: {景色}
success
(n,0)
= nouc:::EVENT: {成功}
theory
(n,0)
= nous:::IDEA: {理論}
= nous:::IDEA: {学説}
blood
(n,0)
= nouc:::TISSUE: {血}
dream
(n,0)
= nous:::IDEA: {夢}
(v,0000)
=@ii1::::I{夢を見る}
economic
(a)
= adj::::O{経済の}
= adj::::V{経済的な}
free
(a,00)
= adj::::V{自由な}
= adj::::O{無料の} [SN<MATTER,ACTION,EVENT>]
= adj::::V{暇な} [SN<HUMAN>]
(v,0000)
=@it1::::X{解放する} [ON]{を}
future
(n,0)
= nouc:::PERIOD: {将来}
= nouc:::PERIOD: {未来}
(a)
=@adj::::O{将来の}
=@adj::::O{未来の}
industry
(n,0)
= nous:::ORGANIZATION: {産業}
= nous:::ORGANIZATION: {工業}
likely
(a)
= adj::::V{ありそうな}
(adv)
=@av1:::: {たぶん}
shape
(n,0)
= nous:::SHAPE: {形}
(v,0000)
=@it1::::R{形作る} [ON]{を}
training
(n)
=$nouc:::STUDY: {訓練}
attack
(v,0000)
= it1::::X{攻撃する} [ON]{を}
(n,0)
=@nous:::FIGHT: {攻撃}
fit
(v,9909,fitted,fitted,fitting)
= it1::::W{合う} [ON]{に}
(a,99,fitter,fittest)
=@adj::::V{健康な}
=@adj::::I{適している}
gain
(v,0000)
= it1:::AMOUNT_CHANGE:I{得る} [ON]{を}
= it1:::AMOUNT_CHANGE:S{増す} [ON]{を}
(n,0)
=@nous:::FUNDS: {利益}
=@nous:::QUANTITY: {増加}
performance
(n,0)
= nous:::EVENT: {上演}
= nous:::EVENT: {演奏}
= nous:::ABILITY,TECHNICAL: {性能}
= nouc:::ABILITY: {性能}
= nouc:::QUANTITY: {成績}
= nouc:::ABILITY,TECHNICAL: {性能}
source
(n,0)
= nous:::LOCATION: {源} [P(of)N]
= nous:::SOFTWARE,TECHNICAL: {ソース} [P(of)N<SOFTWARE>]
= nous:::LOCATION: {源}
= nous:::LOCATION: {出所}
= nous:::SOFTWARE,TECHNICAL: {ソース}
spread
(v,9900,spread,spread)
= it1::::I{広げる} [ON]{を}
= ii1::::R{広がる}
statement
(n,0)
= nous:::MESSAGE,TOPICAL: {声明}
= nous:::MESSAGE,TOPICAL: {陳述}
= nous:::WORD,TECHNICAL: {文}
term
(n,0)
= nous:::WORD: {用語}
= nous:::CONTRACT: {条件} [P(of)N<CONTRACT,LAW,RULE,DOCUMENT>]
= nous:::PERIOD: {期間}
= nous:::PERIOD: {学期}
audience
(n,0)
= nous:::CROWD: {聴衆}
= nous:::CROWD: {観客}
basic
(a)
= adj::::V{基本的な}
command
(n,0)
= nous:::SPEECH,TOPICAL: {命令}
= nous:::SOFTWARE,TECHNICAL: {コマンド}
(v,0000)
=@it1:::URGING:I{命じる} [ON]{を}
degree
(n,0)
= nous:::QUANTITY: {程度}
= nous:::UNIT,MEASURE: {度}
= nous:::RIGHT: {学位}
drink
(v,9900,drank,drunk)
= it1::::M{飲む} [ON]{を}
(n,0)
=@nous:::DRINK: {飲み物}
expression
(n,0)
= nous:::WORD: {表現}
= nous:::FEELING: {表情}
= nous:::WORD,TECHNICAL: {式}
extend
(v,0000)
= it1::::S{延ばす} [ON]{を}
= it1::::I{広げる} [ON]{を}
= ii1::::B{及ぶ}
mouth
(n,0)
= nous:::HEAD_PART: {口}
movement
(n,0)
= nous:::MOTION: {動き}
= nous:::MOTION: {運動}
ready
(a,00)
= adj::::I{準備ができている}
score
(n,0)
= nous:::NUMERAL: {得点}
= nous:::DOCUMENT,TOPICAL: {楽譜}
(v,0000)
=@it1::::X{得点する} [ON]{を}
shoulder
(n,0)
= nous:::BODY: {肩}
special
(a)
= adj::::V{特別な}
animal
(n,0)
= nous:::ANIMAL: {動物}
election
(n,0)
= nous:::EVENT: {選挙}
event
(n,0)
= nous:::EVENT: {出来事}
= nous:::CEREMONY: {行事}
= nous:::EVENT,TECHNICAL: {イベント}
fine
(a,00)
= adj::::A{素晴らしい}
= adj::::A{細かい}
= adj::::V{元気な} [SN<HUMAN>]
(n,0)
=@nous:::FUNDS: {罰金}
handle
(v,0000)
= it1::::W{扱う} [ON]{を}
= it1::::X{処理する} [ON]{を}
(n,0)
=@nous:::OBJECT: {取っ手}
=@nous:::INFORMATION,TECHNICAL: {ハンドル}
husband
(n,0)
= nous:::SPOUSE: {夫}
refuse
(v,0000)
= it1::::R{断る} [ON]{を}
= it1::::M{拒む} [ON]{を}
sample
(n,0)
= nous:::OBJECT: {見本}
= nous:::OBJECT: {標本}
= nous:::INFORMATION,TECHNICAL: {サンプル}
(v,0000)
=@it1::::X{試食する} [ON]{を}
=@it1:::TECHNICAL:X{サンプリングする} [ON]{を}
sort
(n,0)
= nous:::KIND: {種類}
= nous:::ACTION,TECHNICAL: {ソート}
(v,0000)
=@it1::::X{分類する} [ON]{を}
=@it1:::TECHNICAL:I{並べ替える} [ON]{を}
corner
(n,0)
= nous:::POSITION: {角}
= nous:::POSITION: {隅}
cry
(v,0000)
= ii1::::K{泣く}
= ii1::::B{叫ぶ}
(n,0)
=@nous:::VOICE: {叫び声}
fly
(v,9900,flew,flown)
= ii1::::B{飛ぶ} ([P(over)N]{の上を})
(n,0)
=@nous:::INSECT: {ハエ}
guess
(v,0000)
= it1::::X{推測する} [ON]{を}
(n,0)
=@nous:::IDEA: {推測}
opportunity
(n,0)
= nous:::CHANCE: {機会}
similar
(a)
= adj::::I{似ている} ([P(to)N]{に})
= adj::::V{同様な}
south
(n)
= nouc:::DIRECTION: {南}
(a)
=@adj::::O{南の}
suffer
(v,1101)
= ii1::::M{苦しむ}
= it1::::I{受ける} [ON]{を}
tend
(v,0000)
= ii1::::R{傾向がある}
wide
(a,00)
= adj::::A{広い}
worry
(v,0000)
= ii1::::X{心配する}
(n,0)
=@nous:::EMOTION,DIRECTED: {心配}
anode
(n,0)
= nous:::OBJECT: {陽極}
basis
(n,9,bases)
= nous:::IDEA: {基礎}
= nous:::IDEA: {根拠}
encourage
(v,0000)
= it1:::URGING:S{励ます} [ON]{を}
= it1:::URGING:X{奨励する} [ON]{を}
especially
(adv)
= av1:::: {特に}
estimate
(v,0000)
= it1::::R{見積もる} [ON]{を}
= it1::::X{推定する} [ON]{を}
(n,0)
=@nous:::QUANTITY: {見積もり}
film
(n,0)
= nous:::FILM: {映画}
= nous:::PICTURE: {フィルム}
glance
(v,0000)
= ii1::::I{ちらりと見る}
(n,0)
=@nous:::MOTION: {一見}
indeed
(adv)
= av1:::: {実に}
= av1:::: {確かに}
miss
(v,0000)
= it1:::MISHAP:S{逃す} [ON]{を}
= it1:::MISHAP:S{見逃す} [ON]{を}
= it1:::MISHAP:I{乗り遅れる} [ON<VEHICLE>]{に}
= it1::::W{寂しく思う} [ON<HUMAN,ANIMAL,DWELLING>]{を}
tone
(n,0)
= nous:::SOUND: {調子}
= nous:::SOUND: {音色}
avoid
(v,0000)
= it1::::I{避ける} [ON]{を}
= it1::::I{避ける} [OV]{を}
cross
(v,0000)
= it1::::R{横切る} [ON]{を}
= it1::::R{渡る} [ON<WATERS,ROUTE>]{を}
(n,0)
=@nous:::OBJECT: {十字架}
deep
(a,00)
= adj::::A{深い}
example
(n,0)
= nous:::IDEA: {例}
item
(n,0)
= nous:::THING: {品目}
= nous:::THING: {項目}
= nous:::THING: {項目} [P(in,on,of)N<DOCUMENT,BOOK,WORK,LANGUAGE,MESSAGE,INFORMATION>]
= nous:::THING,TECHNICAL: {項目}
late
(a,00)
= adj:::AMBIENT:A{遅い}
= adj::::O{故人の}
(adv,00)
=@av1:::: {遅く}
latest
(a)
=+adj::::O{最新の}
music
(n,0)
= nouc:::MUSIC: {音楽}
perform
(v,0000)
= it1::::W{行う} [ON]{を}
= it1::::I{演じる} [ON<FILM,STORY>]{を}
= it1::::X{演奏する} [ON<MUSIC,INSTRUMENT>]{を}
simply
(adv)
= av1:::: {単に}
= av1:::: {簡単に}
words
(n,0)
= nous:::WORD,NATIVE: {言葉}
book
(n,0)
= nous:::BOOK,TOPICAL: {本}
= nous:::BOOK,TOPICAL: {書籍}
(v,0000)
=@it1::::X{予約する} [ON]{を}
manual
(n,0)
= nous:::BOOK,TOPICAL: {マニュアル}
= nous:::BOOK,TOPICAL: {説明書}
(a)
=@adj::::O{手動の}
difficult
(a)
= adj::::A{難しい}
= adj::::V{困難な}
exercise
(n,0)
= nous:::MOTION: {運動}
= nous:::STUDY: {練習}
(v,0000)
=@ii1::::X{運動する}
growth
(n,0)
= nouc:::CHANGE: {成長}
= nouc:::CHANGE: {増加}
insist
(v,0000)
= ii1::::X{主張する}
= ii1::::R{言い張る}
percent
(n,0)
= nouc:::UNIT,MEASURE: {パーセント}
refer
(v,9909,referred,referred,referring)
= ii1::::X{言及する}
= ii1::::X{参照する}
repeat
(v,0000)
= it1::::S{繰り返す} [ON]{を}
affect
(v,0000)
= it1::::X{影響する} [ON]{に}
army
(n,0)
= nous:::ARMY: {軍隊}
= nous:::ARMY: {陸軍}
piece
(n,0)
= nous:::OBJECT: {一片}
= nous:::OBJECT: {一個}
= nous:::WORK: {作品}
story
(n,0)
= nous:::STORY,TOPICAL: {物語}
= nous:::STORY,TOPICAL: {話}
aid
(n)
= nouc:::HELP,DIRECTED: {援助}
(v,0000)
=@it1::::I{助ける} [ON]{を}
bad
(a,99,worse,worst)
= adj::::A{悪い}
= adj::::V{苦手な} [SN<HUMAN>][P(at)N]{が}
chance
(n,0)
= nous:::CHANCE: {機会}
= nous:::CHANCE: {可能性}
firm
(n,0)
= nous:::COMPANY: {会社}
(a,00)
=@adj::::A{堅い}
=@adj::::I{しっかりしている}
gray
(a,00)
= adj::::O{灰色の}
(n)
=@nouc:::COLOR: {灰色}
party
(n,0)
= nous:::CEREMONY: {パーティー}
= nous:::ASSOCIATION: {政党}
political
(a)
= adj::::O{政治の}
= adj::::V{政治的な}
shout
(v,0000)
= ii1::::B{叫ぶ}
(n,0)
=@nous:::VOICE: {叫び}
strange
(a,00)
= adj::::V{奇妙な}
= adj::::N{見知らぬ}
technique
(n,0)
= nous:::METHOD: {技術}
= nous:::METHOD: {技法}
train
(n,0)
= nous:::TRAIN: {列車}
= nous:::TRAIN: {電車}
(v,0000)
=@it1::::X{訓練する} [ON]{を}
address
(n,0)
= nous:::LOCATION: {住所}
= nous:::LOCATION: {住所} [P(of)N<HUMAN,ORGANIZATION,LOCATION,BUILDING>]
= nous:::SPEECH,TOPICAL: {演説}
= nous:::LOCATION,TECHNICAL: {アドレス}
=$nous:::LOCATION,POLITE: {ご住所}
(v,0000)
=@it1::::I{話しかける} [ON]{に}
=@it1::::M{取り組む} [ON]{に}
=@it1::::X{対処する} [ON<PROBLEM,CONDITION,PROPERTY>]{に}
front
(n,0)
= nous:::POSITION: {前}
= nous:::POSITION: {正面}
(a)
=@adj::::O{前の}
hot
(a,99,hotter,hottest)
= adj:::AMBIENT:A{熱い}
= adj:::AMBIENT:A{暑い} [SN<BUILDING,LOCATION,TIME,WEATHER>]
means
(n,9,means)
= nous:::METHOD: {手段}
= nous:::METHOD: {方法}
particularly
(adv)
= av1:::: {特に}
press
(v,0000)
= it1::::S{押す} [ON]{を}
(n)
=@nouc:::ORGANIZATION: {報道機関}
promise
(v,0000)
= it1::::X{約束する} [ON]{を}
(n,0)
=@nous:::SPEECH,TOPICAL: {約束}
reveal
(v,0000)
= it1::::X{明らかにする} [ON]{を}
settle
(v,0000)
= it1::::X{解決する} [ON]{を}
= it1::::I{決める} [ON]{を}
= ii1::::X{定住する}
strength
(n,0)
= nouc:::QUANTITY: {力}
= nouc:::QUANTITY: {強さ}
trade
(n)
= nouc:::TRADE: {貿易}
= nouc:::TRADE: {取引}
(v,0000)
=@ii1::::X{取引する}
floor
(n,0)
= nous:::FIXTURE: {床}
= nous:::BUILDING: {階}
kid
(n,0)
= nous:::OFFSPRING: {子供}
(v,9909,kidded,kidded,kidding)
=@ii1::::W{からかう}
policy
(n,0)
= nous:::PLAN: {政策}
= nous:::PLAN: {方針}
= nous:::PLAN,TECHNICAL: {ポリシー}
property
(n,0)
= nouc:::FUNDS: {財産}
= nouc:::INFORMATION,TECHNICAL,EVERYDAY: {プロパティ}
= nous:::PROPERTY: {性質}
= nous:::PROPERTY: {特性}
= nous:::INFORMATION,TECHNICAL: {プロパティ}
select
(v,0000)
= it1::::B{選ぶ} [ON]{を}
= it1::::X{選択する} [ON<DOCUMENT,SOFTWARE,INFORMATION>]{を}
shelter
(n,0)
= nous:::FACILITY: {避難所}
= nous:::DWELLING: {住まい}
(v,0000)
=@it1::::X{保護する} [ON]{を}
soon
(adv,00)
= av1:::: {すぐに}
= av1:::: {まもなく}
tax
(n,0)
= nous:::FUNDS,PRICE: {税金}
cold
(a,00)
= adj:::AMBIENT:A{寒い}
= adj:::AMBIENT:A{冷たい} [SN<LIQUID,FOOD,BODY,METAL,STONE>]
(n,0)
=@nous:::ILLNESS: {風邪}
flow
(v,0000)
= ii1::::I{流れる}
(n,0)
=@nous:::EVENT: {流れ}
hair
(n,0)
= nouc:::TISSUE: {髪}
= nouc:::TISSUE: {毛}
hate
(v,0000)
= it1::::V{嫌いな} [ON]{が}
= it1:RP:::I{嫌われる}
= it1::::M{憎む} [ON]{を}
(n)
=@nouc:::EMOTION,DIRECTED: {憎しみ}
heavy
(a,00)
= adj::::A{重い}
practice
(n,0)
= nous:::STUDY: {練習}
= nous:::ACTION: {実践}
(v,0000)
=@it1::::X{練習する} [ON]{を}
spring
(n,0)
= nous:::SEASON: {春}
= nous:::TOOL: {ばね}
= nous:::WATERS: {泉}
(v,9900,sprang,sprung)
=@ii1::::B{跳ぶ}
store
(n,0)
= nous:::SHOP: {店}
(v,0000)
=@it1::::X{保管する} [ON]{を} ([P(in,at)N]{に})
=@it1::::X{保存する} [ON<DOCUMENT,SOFTWARE,INFORMATION>]{を} ([P(in,on)N]{に})
=@it1:::TECHNICAL:X{保存する} [ON]{を} ([P(in,on)N]{に})
=@it1::::I{蓄える} [ON<ENERGY,FOOD,FUNDS>]{を}
treatment
(n,0)
= nous:::TREATMENT: {治療}
= nous:::ACTION: {扱い}
= nous:::ACTION,TECHNICAL,EVERYDAY: {扱い}
court
(n,0)
= nous:::GOVERNMENT: {裁判所}
= nous:::GROUNDS: {コート}
education
(n,0)
= nouc:::STUDY: {教育}
pretty
(a,00)
= adj::::A{かわいい}
= adj::::V{きれいな}
(adv)
=@av1:::: {かなり}
replace
(v,0000)
= it1::::I{取り替える} [ON]{を}
= it1::::I{置き換える} [ON]{を}
= it1:::TECHNICAL,HANDLING:I{置き換える} [ON]{を}
role
(n,0)
= nous:::JOB: {役割}
= nous:::ACTION: {役}
roll
(v,0000)
= ii1::::R{転がる}
= it1::::S{転がす} [ON]{を}
(n,0)
=@nous:::OBJECT: {巻いたもの}
summer
(n,0)
= nous:::SEASON: {夏}
sun
(n,0)
= nous:::SPACE: {太陽}
vary
(v,0000)
= ii1::::R{変わる}
= ii1::::R{異なる}
vote
(n,0)
= nous:::ACTION: {投票}
(v,0000)
=@ii1::::X{投票する}
board
(n,0)
= nous:::OBJECT: {板}
= nous:::ASSOCIATION: {委員会}
(v,0000)
=@it1::::R{乗る} [ON]{に}
dust
(n,0)
= nouc:::EARTH: {ほこり}
= nouc:::EARTH: {ちり}
eliminate
(v,0000)
= it1::::X{除去する} [ON]{を}
employ
(v,0000)
= it1::::W{雇う} [ON]{を}
= it1::::I{用いる} [ON]{を}
employee
(n,0)
= nous:::LABORER: {従業員}
english
(n)
= nouc:::TONGUE: {英語}
(a)
=@adj::::O{英語の}
=@adj::::O{イギリスの}
farm
(n,0)
= nous:::GROUNDS: {農場}
instead
(adv)
= av1:::: {代わりに}
language
(n,0)
= nous:::TONGUE: {言語}
= nous:::LANGUAGE,NATIVE: {言葉}
= nous:::UNIT,TONGUE: {か国語}
lip
(n,0)
= nous:::HEAD_PART: {唇}
maybe
(adv)
= av1:::: {たぶん}
pain
(n,0)
= nous:::SENSATION: {痛み}
= nous:::SENSATION: {苦痛}
possibility
(n,0)
= nous:::CHANCE: {可能性}
travel
(v,9909,travelled,travelled,travelling)
= ii1::::X{旅行する}
(n)
=@nouc:::TRAVEL: {旅行}
bed
(n,0)
= nous:::FURNITURE: {ベッド}
= nous:::FURNITURE: {寝台}
effective
(a)
= adj::::V{効果的な}
= adj::::V{有効な}
= adj:::TECHNICAL:0{実効}
final
(a)
= adj::::O{最後の}
= adj::::O{最終の}
inch
(n,0)
= nous:::UNIT,MEASURE: {インチ}
private
(a)
= adj::::V{私的な}
= adj::::O{個人の}
procedure
(n,0)
= nous:::METHOD: {手順}
= nous:::METHOD: {手続き}
production
(n,0)
= nouc:::ACTION: {生産}
= nouc:::ACTION: {製作}
recommend
(v,0000)
= it1:::URGING:X{推薦する} [ON]{を}
= it1:::URGING:I{勧める} [ON]{を}
ship
(n,0)
= nous:::SHIP: {船}
(v,9909,shipped,shipped,shipping)
=@it1::::X{発送する} [ON]{を}
speed
(n,0)
= nous:::RATIO: {速度}
= nous:::RATIO: {スピード}
certainly
(adv)
= av1:::: {確かに}
= av1:::: {きっと}
comrade
(n,0)
= nous:::ACQUAINTANCE: {同志}
= nous:::ACQUAINTANCE: {仲間}
finger
(n,0)
= nous:::LIMB: {指}
jew
(n,0)
= nous:::CITIZEN: {ユダヤ人}
knee
(n,0)
= nous:::LIMB: {ひざ}
latter
(a)
= adj::::O{後者の}
(n,0)
=@nous:::THING: {後者}
lift
(v,0000)
= it1::::I{持ち上げる} [ON]{を}
(n,0)
=@nous:::MACHINE: {エレベーター}
organization
(n,0)
= nous:::ORGANIZATION: {組織}
= nous:::ORGANIZATION: {団体}
payment
(n,0)
= nous:::FUNDS: {支払い}
=$nous:::FUNDS,POLITE: {お支払い}
reaction
(n,0)
= nous:::ACTION: {反応}
river
(n,0)
= nous:::WATERS: {川}
somewhat
(adv)
= av1:::: {いくぶん}
arise
(v,9900,arose,arisen)
= ii1::::I{生じる}
= ii1::::R{起こる}
benefit
(n,0)
= nous:::FUNDS: {利益}
= nous:::QUANTITY: {恩恵}
(v,9909,benefitted,benefitted,benefitting)
=@it1::::I{利益を得る} [ON]{を}
building
(n,0)
= nous:::BUILDING: {建物}
= nous:::BUILDING: {ビル}
character
(n,0)
= nous:::CHARACTER: {性格}
= nous:::PROPERTY: {特徴}
= nous:::HUMAN: {登場人物}
= nous:::WORD: {文字}
= nous:::WORD,TECHNICAL: {文字}
= nous:::UNIT,WORD: {文字}
collect
(v,0000)
= it1::::I{集める} [ON]{を}
comment
(n,0)
= nous:::MESSAGE,TOPICAL: {論評}
= nous:::MESSAGE,TOPICAL: {コメント}
= nous:::MESSAGE,TECHNICAL: {コメント}
(v,0000)
=@ii1::::X{論評する}
demonstrate
(v,0000)
= it1::::S{示す} [ON]{を}
= it1::::X{証明する} [ON]{を}
= ii1::::X{デモをする}
directly
(adv)
= av1:::: {直接}
following
(a)
= adj::::O{次の}
(n,0)
=@nous:::THING: {次のもの}
=@noup:::THING: {次のもの}
foregoing
(a)
= adj::::O{前述の}
(n,0)
=@nous:::THING: {前述のもの}
=@noup:::THING: {前述のもの}
importance
(n)
= nouc:::PROPERTY: {重要性}
mile
(n,0)
= nous:::UNIT,MEASURE: {マイル}
nod
(v,9909,nodded,nodded,nodding)
= ii1::::K{うなずく}
pound
(n,0)
= nous:::UNIT,MEASURE: {ポンド}
(v,0000)
=@it1::::T{強く打つ} [ON]{を}
publish
(v,0000)
= it1:::MAKING:X{出版する} [ON]{を}
= it1:::MAKING:X{発表する} [ON<INFORMATION,OPINION,DOCUMENT,MESSAGE>]{を}
recall
(v,0000)
= it1::::S{思い出す} [ON]{を}
season
(n,0)
= nous:::SEASON: {季節}
shift
(n,0)
= nous:::PERIOD: {交替}
= nous:::PERIOD: {勤務}
(v,0000)
=@it1::::S{移す} [ON]{を}
=@ii1::::R{変わる}
shot
(n,0)
= nous:::FIGHT: {発砲}
= nous:::PHOTO: {写真}
threaten
(v,0000)
= it1::::S{脅す} [ON]{を}
= it1::::S{脅かす} [ON]{を}
blow
(v,9900,blew,blown)
= it1::::K{吹く} [ON]{を}
= ii1::::K{吹く}
(n,0)
=@nous:::FIGHT: {打撃}
daily
(a)
= adj::::O{毎日の}
(adv)
=@av1:::FREQUENCY: {毎日}
weekly
(a)
= adj::::O{毎週の}
(adv)
=@av1:::FREQUENCY: {毎週}
monthly
(a)
= adj::::O{毎月の}
(adv)
=@av1:::FREQUENCY: {毎月}
yearly
(a)
= adj::::O{毎年の}
(adv)
=@av1:::FREQUENCY: {毎年}
hourly
(a)
= adj::::O{1時間ごとの}
(adv)
=@av1:::FREQUENCY: {1時間ごとに}
quarterly
(a)
= adj::::O{四半期ごとの}
(adv)
=@av1:::FREQUENCY: {四半期ごとに}
emerge
(v,0000)
= ii1::::I{現れる}
identify
(v,0000)
= it1::::X{確認する} [ON]{を}
= it1:::SEPARATING:X{特定する} [ON]{を}
= it1:::TECHNICAL,SEPARATING:X{識別する} [ON]{を}
military
(a)
= adj::::O{軍の}
= adj::::O{軍事の}
(n)
=@nouc:::ARMY: {軍隊}
nearly
(adv)
=@av1:::: {ほとんど}
= avq:::: {ほぼ}
research
(n)
= nouc:::STUDY: {研究}
= nouc:::STUDY: {調査}
(v,0000)
=@it1::::X{研究する} [ON]{を}
song
(n,0)
= nous:::MUSIC: {歌}
stem
(n,0)
= nous:::PLANT: {茎}
= nous:::PLANT: {幹}
= nous:::WORD,TECHNICAL: {語幹}
(v,9909,stemmed,stemmed,stemming)
=@ii1::::X{由来する}
struggle
(v,0000)
= ii1::::X{奮闘する}
= ii1::::X{苦闘する}
(n,0)
=@nous:::FIGHT: {闘争}
text
(n,0)
= nous:::BOOK,TOPICAL: {本文}
= nous:::BOOK,TOPICAL: {テキスト}
(v,0000)
=@it1::::R{メッセージを送る} [ON]{に}
afternoon
(n,0)
= nous:::IN_DAY: {午後}
analysis
(n,9,analyses)
= nous:::STUDY: {分析}
apparently
(adv)
= av1:::: {どうやら}
= av1:::: {明らかに}
arrive
(v,0000)
= ii1:::move:K{着く} ([P(at,in)N<LOCATION,BUILDING>]{に})
= ii1:::move:X{到着する}
beat
(v,9900,beat,beaten)
= it1::::T{打つ} [ON]{を}
= it1::::S{負かす} [ON<HUMAN,ORGANIZATION>]{を}
(n,0)
=@nous:::MUSIC: {拍子}
dance
(v,0000)
= ii1:::SKILL:R{踊る}
(n,0)
=@nous:::PLAY: {ダンス}
=@nous:::PLAY: {踊り}
dictionary
(n,0)
= nous:::BOOK,TOPICAL: {辞書}
discussion
(n,0)
= nous:::SPEECH,TOPICAL: {議論}
= nous:::SPEECH,TOPICAL: {話し合い}
existence
(n,0)
= nouc:::CONDITION: {存在}
jewish
(a)
= adj::::O{ユダヤ人の}
larger
(a)
= adj::::A{より大きい}
loud
(a,00)
= adj::::A{大きい}
= adj::::A{うるさい}
(adv)
=@av1:::: {大声で}
measurement
(n,0)
= nous:::QUANTITY: {測定}
= nous:::DIMENSION: {寸法}
memory
(n,0)
= nous:::IDEA: {記憶}
= nous:::IDEA: {思い出}
= nous:::COMPUTER: {メモリー}
= nous:::COMPUTER,TECHNICAL: {メモリ}
particle
(n,0)
= nous:::OBJECT: {粒子}
poor
(a,00)
= adj::::A{貧しい}
= adj::::A{悪い} [SN<ACTION,CONDITION,PROPERTY,EVENT>]
= adj::::V{かわいそうな}
= adj::::V{下手な}
propose
(v,0000)
= it1::::X{提案する} [ON]{を}
series
(n,9,series)
= nous:::THING: {連続}
= nous:::THING: {シリーズ}
site
(n,0)
= nous:::LOCATION,NATIVE: {場所}
= nous:::GROUNDS: {用地}
= nous:::SOFTWARE: {サイト}
= nous:::SOFTWARE,TECHNICAL: {サイト}
spot
(n,0)
= nous:::LOCATION: {地点}
= nous:::LOCATION,NATIVE: {場所}
= nous:::OBJECT: {斑点}
(v,9909,spotted,spotted,spotting)
=@it1::::I{見つける} [ON]{を}
stretch
(v,0000)
= it1::::S{伸ばす} [ON]{を}
= ii1::::I{伸びる}
(n,0)
=@nous:::QUANTITY: {範囲}
unit
(n,0)
= nous:::UNIT,MEASURE: {単位}
= nous:::ARMY: {部隊}
= nous:::SOFTWARE,TECHNICAL: {ユニット}
urge
(v,0000)
= it1:::URGING:S{促す} [ON]{を}
= it1:::URGING:X{説得する} [ON]{を}
(n,0)
=@nous:::DESIRE: {衝動}
argue
(v,0000)
= ii1::::X{議論する}
= ii1::::X{主張する}
bank
(n,0)
= nous:::COMPANY: {銀行}
= nous:::LAND: {土手}
= nous:::OBJECT,TECHNICAL: {バンク}
dominant
(a)
= adj::::V{支配的な}
= adj::::V{優勢な}
image
(n,0)
= nous:::PICTURE: {像}
= nous:::PICTURE: {画像}
= nous:::IDEA: {イメージ}
= nous:::PICTURE,TECHNICAL: {画像}
= nous:::PICTURE,TECHNICAL: {イメージ} [AA<SOFTWARE,COMPUTER,PORTION>]
= nous:::PICTURE,TECHNICAL: {イメージ} [P(of)N<SOFTWARE,COMPUTER,PORTION>]
immediately
(adv)
= av1:::: {すぐに}
= av1:::: {ただちに}
introduce
(v,0000)
= it1::::X{紹介する} [ON]{を}
= it1::::X{導入する} [ON<METHOD,SOFTWARE,MACHINE,LAW,PLAN>]{を}
murder
(n,0)
= nous:::EVENT: {殺人}
(v,0000)
=@it1::::S{殺す} [ON]{を}
operation
(n,0)
= nous:::JOB: {作業}
= nous:::ACTION: {操作}
= nous:::TREATMENT: {手術}
= nous:::WAR: {作戦}
= nous:::ACTION,TECHNICAL: {操作}
team
(n,0)
= nous:::TEAM: {チーム}
volume
(n,0)
= nous:::QUANTITY: {量}
= nous:::QUANTITY: {音量}
= nous:::BOOK,TOPICAL: {巻}
= nous:::COMPUTER,TECHNICAL: {ボリューム}
active
(a)
= adj::::V{活動的な}
= adj::::V{積極的な}
block
(n,0)
= nous:::OBJECT: {かたまり}
= nous:::DISTRICT: {区画}
= nous:::OBJECT,TECHNICAL: {ブロック}
(v,0000)
=@it1::::G{ふさぐ} [ON]{を}
=@it1:::TECHNICAL:X{ブロックする} [ON]{を}
catholic
(a)
= adj::::O{カトリックの}
(n,0)
=@nous:::CITIZEN: {カトリック教徒}
circumstance
(n,0)
= nous:::CONDITION: {状況}
= nous:::CONDITION: {事情}
contact
(n,0)
= nous:::ACTION: {接触}
= nous:::SPEECH,TOPICAL: {連絡}
(v,0000)
=@it1::::X{連絡する} [ON]{に}
=$it1:::POLITE:0{ご連絡} [ON]{に}
ear
(n,0)
= nous:::HEAD_PART: {耳}
emotion
(n,0)
= nous:::EMOTION,DIRECTED: {感情}
escape
(v,0000)
= ii1::::I{逃げる}
= ii1:::TECHNICAL:X{エスケープする}
= it1:::TECHNICAL:X{エスケープする} [ON]{を}
(n,0)
=@nous:::ACTION: {逃亡}
=@nous:::ACTION,TECHNICAL: {エスケープ}
generally
(adv)
= av1:::FREQUENCY: {一般に}
= av1:::FREQUENCY: {たいてい}
lower
(a)
= adj::::A{より低い}
= adj::::O{下の}
(v,0000)
=@it1:::AMOUNT_CHANGE:I{下げる} [ON]{を}
manager
(n,0)
= nous:::MERCHANT: {支配人}
= nous:::MERCHANT: {経営者}
= nous:::SOFTWARE,TECHNICAL: {マネージャ}
pause
(v,0000)
= ii1::::X{一休みする}
(n,0)
=@nous:::PERIOD: {休止}
progress
(n)
= nouc:::CHANGE: {進歩}
= nouc:::CHANGE: {前進}
= nouc:::CONDITION,TECHNICAL: {進行状況}
(v,0000)
=@ii1::::X{進歩する}
# Word senses in real text: a service offered is サービス; 奉仕 is the rarer
# sense of serving without pay.
service
(n,0)
= nous:::HELP,DIRECTED: {サービス}
= nous:::HELP,DIRECTED: {奉仕}
= nous:::JOB: {勤務}
(v,0000)
=@it1::::X{整備する} [ON]{を}
son
(n,0)
= nous:::OFFSPRING: {息子}
wrong
(a)
= adj::::I{間違っている}
= adj::::A{悪い}
(adv)
=@av1:::: {間違って}
actually
(adv)
= av1:::: {実際に}
aim
(n,0)
= nous:::PURPOSE: {目的}
= nous:::PURPOSE: {ねらい}
(v,0000)
=@it1:::RESULTING:W{狙う} [ON]{を}
brush
(n,0)
= nous:::TOOL: {ブラシ}
= nous:::STATIONERY: {筆}
(v,0000)
=@it1::::K{磨く} [ON]{を}
clearly
(adv)
= av1:::: {はっきりと}
= av1:::: {明らかに}
contrast
(n,0)
= nous:::RELATION: {対照}
= nous:::RELATION: {対比}
(v,0000)
=@it1::::X{対比する} [ON]{を}
count
(v,0000)
= it1::::I{数える} [ON]{を}
= ii1::::3{重要である}
= ii1:::TECHNICAL:I{数える}
(n,0)
=@nous:::NUMERAL,AMOUNT: {数}
=@nous:::HUMAN: {伯爵}
deliver
(v,0000)
= it1::::X{配達する} [ON]{を}
= it1::::I{届ける} [ON]{を}
= it1::::X{する} [ON<SPEECH,LESSON>]{を}
doubt
(n,0)
= nous:::ATTITUDE,DIRECTED: {疑い}
(v,0000)
=@it1::::W{疑う} [ON]{を}
dress
(n,0)
= nous:::GARMENT: {ドレス}
= nous:::GARMENT: {服}
(v,0000)
=@ii1::::I{服を着る}
equal
(a)
= adj::::A{等しい}
= adj::::V{平等な}
(v,9909,equalled,equalled,equalling)
=@it1::::A{等しい} [ON]{を}
inform
(v,0000)
= it1::::I{知らせる} [ON]{を}
=$it1:::POLITE:0{お知らせ} [ON]{を}
lieutenant
(n,0)
= nous:::SOLDIER: {中尉}
match
(n,0)
= nous:::MATCH: {試合}
= nous:::TOOL: {マッチ}
= nous:::ACTION,TECHNICAL: {一致}
(v,0000)
=@it1::::X{調和する} [ON<COLOR,CLOTHING,FURNITURE>]{と}
=@it1::::X{一致する} [ON]{に}
nation
(n,0)
= nous:::NATION: {国家}
= nous:::CITIZEN: {国民}
recent
(a)
= adj::::O{最近の}
sight
(n,0)
= nouc:::SENSATION: {視力}
= nous:::SCENERY: {光景}
skill
(n,0)
= nous:::ABILITY: {技術}
= nous:::ABILITY: {技能}
sky
(n,0)
= nous:::SPACE: {空}
vocational
(a)
= adj::::O{職業の}
ball
(n,0)
= nous:::OBJECT: {ボール}
= nous:::OBJECT: {玉}
= nous:::CEREMONY: {舞踏会}
crowd
(n,0)
= nous:::CROWD: {群衆}
= nous:::CROWD: {人混み}
detail
(n,0)
= nous:::THING: {詳細}
= nous:::THING: {細部}
difficulty
(n,0)
= nous:::PROBLEM: {困難}
= nous:::CONDITION: {難しさ}
element
(n,0)
= nous:::THING: {要素}
= nous:::CHEMICAL: {元素}
entire
(a)
= adj::::O{全体の}
equipment
(n)
= nouc:::MACHINE: {装置}
= nouc:::TOOL: {設備}
federal
(a)
= adj::::O{連邦の}
honor
(n)
= nouc:::RIGHT: {名誉}
= nouc:::RIGHT: {光栄}
(v,0000)
=@it1::::X{尊敬する} [ON]{を}
=@it1:::TECHNICAL:X{尊重する} [ON]{を}
hurry
(v,0000)
= ii1::::G{急ぐ}
(n)
=@nouc:::CONDITION: {急ぎ}
length
(n,0)
= nous:::DIMENSION: {長さ}
maximum
(n,0)
= nous:::QUANTITY: {最大}
(a)
=@adj::::O{最大の}
model
(n,0)
= nous:::KIND: {モデル}
= nous:::OBJECT: {模型}
= nous:::ARTIST: {モデル}
= nous:::KIND: {型}
(v,0000)
=@it1::::X{モデル化する} [ON]{を}
paint
(n)
= nouc:::MATERIAL: {ペンキ}
= nouc:::MATERIAL: {絵の具}
(v,0000)
=@it1:::SKILL,MAKING:R{塗る} [ON]{を}
=@it1:::SKILL,MAKING:K{描く} [ON<PICTURE,SCENERY>]{を}
proceed
(v,0000)
= ii1::::M{進む}
= ii1::::I{続ける}
project
(n,0)
= nous:::PLAN: {計画}
= nous:::TRADE: {事業}
(v,0000)
=@it1::::X{投影する} [ON]{を}
release
(v,0000)
= it1::::X{解放する} [ON]{を}
= it1::::X{発表する} [ON<INFORMATION,WORK,MUSIC,DOCUMENT,MESSAGE>]{を}
(n,0)
=@nous:::ACTION: {解放}
=@nous:::ACTION: {発売}
=@nous:::ACTION,TECHNICAL: {リリース}
requirement
(n,0)
= nous:::CONDITION: {必要条件}
= nous:::CONDITION: {要求}
sale
(n,0)
= nous:::TRADE: {販売}
= nous:::TRADE: {特売}
search
(v,0000)
= it1::::S{探す} [ON]{を}
= it1::::X{捜索する} [ON]{を}
= it1:::TECHNICAL:X{検索する} [ON]{を}
(n,0)
=@nous:::ACTION: {捜索}
=@nous:::ACTION: {検索}
=@nous:::ACTION,TECHNICAL: {検索}
solid
(a)
= adj::::O{固体の}
= adj::::A{堅い}
(n,0)
=@nous:::OBJECT: {固体}
structure
(n,0)
= nous:::ABSTRACT: {構造}
= nous:::BUILDING: {建造物}
= nous:::ABSTRACT,TECHNICAL: {構造体}
transfer
(v,9909,transferred,transferred,transferring)
= it1::::S{移す} [ON]{を}
= it1::::I{転勤させる} [ON]{を}
= it1::::X{転送する} [ON<INFORMATION,SOFTWARE,DOCUMENT>]{を}
(n,0)
=@nous:::ACTION: {移動}
=@nous:::JOB: {転勤}
=@nous:::ACTION,TECHNICAL: {転送}
advance
(v,0000)
= ii1::::M{進む}
= ii1::::X{前進する}
(n,0)
=@nous:::CHANGE: {進歩}
assure
(v,0000)
= it1::::X{保証する} [ON]{を}
= it1::::I{確信させる} [ON]{を}
burn
(v,0000)
= it1::::S{燃やす} [ON]{を}
= ii1::::I{燃える}
christian
(a)
= adj::::O{キリスト教の}
(n,0)
=@nous:::CITIZEN: {キリスト教徒}
column
(n,0)
= nous:::FIXTURE: {柱}
= nous:::PORTION,TECHNICAL: {列}
= nous:::UNIT,PORTION,TECHNICAL: {列}
= nous:::DOCUMENT,TOPICAL: {欄}
= nous:::DOCUMENT,TOPICAL: {コラム}
completely
(adv)
= av1:::: {完全に}
derive
(v,0000)
= it1::::S{引き出す} [ON]{を}
= ii1::::X{由来する}
distribution
(n,0)
= nouc:::ACTION: {分配}
= nouc:::ACTION: {配布}
= nouc:::ACTION: {配布} [P(of)N<DOCUMENT,SOFTWARE,WORK,BOOK>]
= nouc:::ACTION: {分布}
= nouc:::ACTION,TECHNICAL: {配布}
energy
(n,0)
= nouc:::QUANTITY: {エネルギー}
= nouc:::QUANTITY: {精力}
happy
(a,00)
= adj::::V{幸せな}
= adj::::A{うれしい}
impossible
(a)
= adj:::POSSIBILITY:V{不可能な}
objective
(n,0)
= nous:::PURPOSE: {目的}
= nous:::PURPOSE: {目標}
(a)
=@adj::::V{客観的な}
phase
(n,0)
= nous:::PERIOD: {段階}
= nous:::PERIOD: {局面}
protestant
(n,0)
= nous:::CITIZEN: {プロテスタント}
(a)
=@adj::::O{プロテスタントの}
yard
(n,0)
= nous:::GROUNDS: {庭}
= nous:::UNIT,MEASURE: {ヤード}
adopt
(v,0000)
= it1::::X{養子にする} [ON<OFFSPRING,YOUTH,ANIMAL>]{を}
= it1::::X{採用する} [ON]{を}
= it1::::X{養子にする} [ON]{を}
argument
(n,0)
= nous:::SPEECH,TOPICAL: {議論}
= nous:::SPEECH,TOPICAL: {論争}
= nous:::FIGHT: {口論}
= nous:::INFORMATION,TECHNICAL: {引数}
award
(n,0)
= nous:::THING: {賞}
(v,0000)
=@it2::::I{与える} [QN]{に}[ON]{を}
=@it2::::X{授与する} [QN]{に}[ON]{を}
behavior
(n,0)
= nouc:::ACTION: {行動}
= nouc:::ACTION: {振る舞い}
= nouc:::ACTION,TECHNICAL: {動作}
# The British spelling, which software documentation writes as often.
behaviour
(n,0)
= nouc:::ACTION: {行動}
= nouc:::ACTION: {振る舞い}
= nouc:::ACTION,TECHNICAL: {動作}
bend
(v,9900,bent,bent)
= it1::::I{曲げる} [ON]{を}
= ii1::::R{曲がる}
characteristic
(n,0)
= nous:::PROPERTY: {特徴}
= nous:::PROPERTY: {特性}
(a)
=@adj::::V{特徴的な}
clean
(a,00)
= adj::::V{きれいな}
= adj::::V{清潔な}
(v,0000)
=@it1::::X{掃除する} [ON]{を}
coffee
(n,0)
= nouc:::DRINK: {コーヒー}
confront
(v,0000)
= it1::::X{直面する} [ON]{に}
= it1::::W{立ち向かう} [ON]{に}
cool
(a,00)
= adj:::AMBIENT:A{涼しい}
= adj:::AMBIENT:V{冷静な}
(v,0000)
=@it1::::S{冷やす} [ON]{を}
edge
(n,0)
= nous:::POSITION: {端}
= nous:::POSITION: {縁}
= nous:::POSITION: {刃}
empty
(a,00)
= adj::::O{空の}
= adj::::O{からっぽの}
(v,0000)
=@it1::::X{空にする} [ON]{を}
factor
(n,0)
= nous:::ABSTRACT: {要因}
= nous:::ABSTRACT: {要素}
grant
(v,0000)
= it2::::I{与える} [QN]{に}[ON]{を}
= it2::::I{認める} [QN]{に}[ON]{を}
(n,0)
=@nous:::FUNDS: {補助金}
greater
(a)
= adj::::A{より大きい}
hall
(n,0)
= nous:::FACILITY: {ホール}
= nous:::FACILITY: {会館}
= nous:::ROOM: {廊下}
labor
(n,0)
= nouc:::JOB: {労働}
= nouc:::LABORER: {労働者}
lay
(v,9900,laid,laid)
= it1:::placed:K{置く} [ON]{を}
= it1::::I{横たえる} [ON]{を}
marry
(v,0000)
= it1::::X{結婚する} [ON]{と}
newspaper
(n,0)
= nous:::NEWSPAPER,TOPICAL: {新聞}
personal
(a)
= adj::::V{個人的な}
purchase
(v,0000)
= it1::::X{購入する} [ON]{を}
(n,0)
=@nous:::TRADE: {購入}
radiation
(n,0)
= nouc:::ENERGY: {放射線}
= nouc:::ENERGY: {放射}
serious
(a)
= adj::::V{深刻な}
= adj::::V{まじめな}
straight
(a,00)
= adj::::V{まっすぐな}
(adv)
=@av1:::: {まっすぐに}
title
(n,0)
= nous:::WORD: {題名}
= nous:::WORD: {タイトル}
= nous:::RANK: {肩書き}
west
(n)
= nouc:::DIRECTION: {西}
(a)
=@adj::::O{西の}
additional
(a)
= adj::::O{追加の}
allotment
(n,0)
= nous:::PORTION: {割り当て}
appropriate
(a)
= adj::::V{適切な}
assign
(v,0000)
= it2::::I{割り当てる} [QN]{に}[ON]{を}
= it2::::X{任命する} [QN]{に}[ON]{を}
captain
(n,0)
= nous:::LEADER: {船長}
= nous:::LEADER: {主将}
= nous:::SOLDIER: {大尉}
carefully
(adv)
= av1:::: {注意深く}
college
(n,0)
= nous:::SCHOOL: {大学}
completion
(n)
= nouc:::EVENT: {完成}
= nouc:::EVENT,TECHNICAL: {完了}
display
(v,0000)
= it1::::X{展示する} [ON<PICTURE,CLOTHING,FOOD,PLANT,ANIMAL>]{を}
= it1::::X{表示する} [ON]{を}
= it1:::TECHNICAL,HANDLING:X{表示する} [ON]{を}
= it1:::TECHNICAL:X{表示する} [ON<PICTURE>]{を}
(n,0)
=@nous:::COMPUTER: {表示装置}
=@nous:::ACTION: {展示}
=@nous:::ACTION,TECHNICAL: {表示}
encounter
(v,0000)
= it1::::W{出会う} [ON]{に}
= it1::::X{遭遇する} [ON]{を}
(n,0)
=@nous:::EVENT: {出会い}
engage
(v,0000)
= ii1::::X{従事する}
= it1::::W{雇う} [ON]{を}
entirely
(adv)
= av1:::: {完全に}
= av1:::: {すっかり}
fig
(n,0)
= nous:::FRUIT: {いちじく}
= nous:::FIGURE: {図}
former
(a)
= adj::::O{前の}
= adj::::O{元の}
(n,0)
=@nous:::THING: {前者}
income
(n,0)
= nous:::FUNDS,AMOUNT: {収入}
= nous:::FUNDS,AMOUNT: {所得}
knowledge
(n)
= nouc:::KNOWLEDGE,TOPICAL: {知識}
loss
(n,0)
= nous:::FUNDS,AMOUNT: {損失}
= nous:::EVENT: {敗北}
muscle
(n,0)
= nous:::TISSUE: {筋肉}
natural
(a)
= adj::::O{自然の}
= adj::::O{当然の}
north
(n)
= nouc:::DIRECTION: {北}
(a)
=@adj::::O{北の}
possess
(v,0000)
= it1::::X{所有する} [ON]{を}
roar
(v,0000)
= ii1::::I{ほえる}
(n,0)
=@nous:::VOICE: {ほえ声}
=@nous:::SOUND: {とどろき}
sentence
(n,0)
= nous:::WORD: {文}
= nous:::LAW: {判決}
(v,0000)
=@it1::::S{判決を下す} [ON]{を}
style
(n,0)
= nous:::METHOD: {様式}
= nous:::METHOD: {スタイル}
= nous:::METHOD,TECHNICAL: {形式}
thin
(a,99,thinner,thinnest)
= adj::::A{薄い}
= adj::::I{やせている} [SN<HUMAN,ANIMAL>]
= adj::::A{細い} [SN<LIMB>]
artist
(n,0)
= nous:::ARTIST: {芸術家}
= nous:::ARTIST: {画家}
aspect
(n,0)
= nous:::ABSTRACT: {側面}
= nous:::ABSTRACT: {様相}
author
(n,0)
= nous:::ARTIST: {著者}
= nous:::ARTIST: {作家}
balance
(n)
= nouc:::CONDITION: {均衡}
= nouc:::CONDITION: {バランス}
= nous:::FUNDS: {残高}
(v,0000)
=@it1::::I{釣り合わせる} [ON]{を}
camp
(n,0)
= nous:::GROUNDS: {キャンプ}
= nous:::GROUNDS: {野営地}
(v,0000)
=@ii1::::X{キャンプする}
clothes
(n,9,clothes)
= nous:::CLOTHING: {服}
= nous:::CLOTHING: {衣服}
cloud
(n,0)
= nous:::WEATHER: {雲}
= nous:::SOFTWARE,TECHNICAL: {クラウド}
(v,0000)
=@it1::::I{曇らせる} [ON]{を}
=@ii1::::R{曇る}
define
(v,0000)
= it1::::X{定義する} [ON]{を}
dog
(n,0)
= nous:::SMALL_ANIMAL: {犬}
earlier
(adv)
=+av1:::: {以前に}
(a)
=@adj::::A{より早い}
enable
(v,0000)
= it1:::LETTING:X{可能にする} [ON]{を}
= it1:::TECHNICAL,LETTING,RESULTING:X{有効にする} [ON]{を}
disable
(v,0000)
= it1::::X{使えなくする} [ON]{を}
= it1:::TECHNICAL,RESULTING:X{無効にする} [ON]{を}
favor
(n,0)
= nous:::HELP,DIRECTED: {好意}
= nous:::HELP,DIRECTED: {親切}
(v,0000)
=@it1::::M{好む} [ON]{を}
fool
(n,0)
= nous:::HUMAN: {ばか}
(v,0000)
=@it1::::S{だます} [ON]{を}
heat
(n)
= nouc:::QUANTITY: {熱}
= nouc:::WEATHER: {暑さ}
(v,0000)
=@it1::::X{熱する} [ON]{を}
highly
(adv)
= av1:::: {非常に}
= av1:::: {高く}
liberal
(a)
= adj::::O{自由主義の}
= adj::::V{寛大な}
(n,0)
=@nous:::CITIZEN: {自由主義者}
noise
(n,0)
= nous:::SOUND: {騒音}
= nous:::SOUND: {音}
obviously
(adv)
= av1:::: {明らかに}
physical
(a)
= adj::::V{物理的な}
= adj::::O{身体の}
plane
(n,0)
= nous:::AIRCRAFT: {飛行機}
= nous:::POSITION: {平面}
protect
(v,0000)
= it1::::R{守る} [ON]{を}
= it1::::X{保護する} [ON]{を}
= it1:::TECHNICAL:X{保護する} [ON]{を}
schedule
(n,0)
= nous:::DOCUMENT,TOPICAL: {予定表}
= nous:::PLAN: {スケジュール}
(v,0000)
=@it1:::RESULTING:X{予定する} [ON]{を}
specific
(a)
= adj::::O{特定の}
= adj::::V{具体的な}
square
(n,0)
= nous:::GROUNDS: {広場}
= nous:::SHAPE: {正方形}
(a,00)
=@adj::::A{四角い}
surprise
(n,0)
= nous:::EMOTION,DIRECTED: {驚き}
(v,0000)
=@it1::::I{驚かせる} [ON]{を}
wild
(a,00)
= adj::::O{野生の}
= adj::::V{乱暴な}
arc
(n,0)
= nous:::SHAPE: {弧}
brother
(n,0)
= nous:::SIBLING: {兄}
= nous:::SIBLING: {弟}
brothers
(n,p)
=+noup:::SIBLING: {兄弟}
conclude
(v,0000)
= it1::::S{結論を下す} [ON]{を}
= it1::::I{終える} [ON]{を}
kitchen
(n,0)
= nous:::ROOM: {台所}
presently
(adv)
= av1:::: {まもなく}
= av1:::: {現在}
rain
(n)
= nouc:::WEATHER: {雨}
(v,0000)
= ii1::::R{雨が降る}
sunny
(a,00)
= adj:::AMBIENT:I{晴れている}
cloudy
(a,00)
= adj:::AMBIENT:I{曇っている}
rainy
(a,00)
= adj:::AMBIENT:O{雨降りの}
windy
(a,00)
= adj:::AMBIENT:A{風が強い}
humid
(a)
= adj:::AMBIENT:A{蒸し暑い}
foggy
(a,00)
= adj:::AMBIENT:A{霧深い}
respect
(n)
= nouc:::ATTITUDE,DIRECTED: {尊敬}
= nous:::ABSTRACT: {点}
(v,0000)
=@it1::::X{尊敬する} [ON]{を}
=@it1:::TECHNICAL:X{尊重する} [ON]{を}
sharp
(a,00)
= adj::::A{鋭い}
smell
(n,0)
= nous:::SENSATION: {におい}
(v,0000)
=@it1::::G{においをかぐ} [ON]{を}
tradition
(n,0)
= nous:::IDEA: {伝統}
understanding
(n,0)
= nouc:::KNOWLEDGE,TOPICAL: {理解}
=$nouc:::KNOWLEDGE,TOPICAL,POLITE: {ご理解}
woods
(n,9,woods)
= nous:::LAND: {森}
accomplish
(v,0000)
= it1::::I{成し遂げる} [ON]{を}
= it1::::X{達成する} [ON]{を}
beginning
(n,0)
= nous:::MOMENT: {始まり}
= nous:::MOMENT: {最初}
bother
(v,0000)
= it1::::I{悩ませる} [ON]{を}
= it1::::X{邪魔する} [ON]{を}
chapter
(n,0)
= nous:::BOOK,TOPICAL: {章}
circle
(n,0)
= nous:::SHAPE: {円}
= nous:::ASSOCIATION: {仲間}
(v,0000)
=@it1::::M{囲む} [ON]{を}
class
(n,0)
= nous:::CROWD: {クラス}
= nous:::CROWD: {学級}
= nous:::RANK: {階級}
= nous:::KIND: {種類}
= nous:::LESSON,TOPICAL: {授業}
double
(a)
= adj::::O{二倍の}
= adj::::O{二重の}
(v,0000)
=@it1::::X{二倍にする} [ON]{を}
dry
(a,00)
= adj::::I{乾いている}
(v,0000)
=@it1::::S{乾かす} [ON]{を}
=@ii1::::K{乾く}
gather
(v,0000)
= it1::::I{集める} [ON]{を}
= ii1:::move:R{集まる}
grass
(n,0)
= nouc:::PLANT: {草}
= nouc:::GROUNDS: {芝生}
intend
(v,0000)
= it1:::INTENDING:X{意図する} [ON]{を}
= it1:::INTENDING:3{つもりである} [ON]{を}
neighborhood
(n,0)
= nous:::DISTRICT: {近所}
= nous:::DISTRICT: {地域}
onset
(n,0)
= nous:::MOMENT: {始まり}
= nous:::MOMENT: {発病}
proper
(a)
= adj::::V{適切な}
= adj::::A{正しい}
relationship
(n,0)
= nous:::RELATION: {関係}
successful
(a)
= adj::::I{成功している}
teacher
(n,0)
= nous:::EDUCATOR: {先生}
= nous:::EDUCATOR: {教師} [SN<HUMAN>]
tooth
(n,9,teeth)
= nous:::HEAD_PART: {歯}
victory
(n,0)
= nous:::EVENT,AGAINST_OTHER: {勝利}
warm
(a,00)
= adj:::AMBIENT:A{暖かい}
= adj:::AMBIENT:A{温かい}
(v,0000)
=@it1::::I{温める} [ON]{を}
wash
(v,0000)
= it1::::W{洗う} [ON]{を}
weight
(n,0)
= nous:::DIMENSION: {重さ}
= nous:::DIMENSION: {体重}
= nous:::DIMENSION,TECHNICAL: {重み}
atmosphere
(n,0)
= nous:::GAS: {大気}
= nous:::CONDITION: {雰囲気}
attract
(v,0000)
= it1::::I{引きつける} [ON]{を}
= it1::::X{魅了する} [ON]{を}
brown
(a,00)
= adj::::O{茶色の}
(n)
=@nouc:::COLOR: {茶色}
burst
(v,9900,burst,burst)
= ii1::::X{破裂する}
= it1::::I{破裂させる} [ON]{を}
depth
(n,0)
= nous:::DIMENSION: {深さ}
essential
(a)
= adj::::V{不可欠な}
= adj::::V{本質的な}
illustrate
(v,0000)
= it1::::X{説明する} [ON]{を}
= it1::::X{図解する} [ON]{を}
intensity
(n,0)
= nouc:::QUANTITY: {強さ}
= nouc:::QUANTITY: {強度}
mission
(n,0)
= nous:::JOB: {任務}
= nous:::JOB: {使命}
= nous:::GOVERNMENT: {使節団}
news
(n)
= nouc:::INFORMATION,TOPICAL: {ニュース}
= nouc:::INFORMATION,TOPICAL: {知らせ}
oppose
(v,0000)
= it1::::X{反対する} [ON]{に}
portion
(n,0)
= nous:::PORTION: {部分}
= nous:::PORTION: {一部}
presence
(n,0)
= nouc:::CONDITION: {存在}
= nouc:::CONDITION: {出席}
preserve
(v,0000)
= it1::::X{保存する} [ON]{を}
= it1::::R{守る} [ON]{を}
= it1:::TECHNICAL:X{保持する} [ON]{を}
previous
(a)
= adj::::O{前の}
= adj::::O{以前の}
respond
(v,0000)
= ii1::::X{応答する}
= ii1::::X{反応する}
sea
(n,0)
= nous:::WATERS: {海}
slide
(v,9900,slid,slid)
= ii1::::R{滑る}
(n,0)
=@nous:::PICTURE: {スライド}
slow
(a,00)
= adj::::A{遅い}
= adj::::I{ゆっくりしている}
(v,0000)
=@it1::::X{遅くする} [ON]{を}
southern
(a)
= adj::::O{南の}
standard
(n,0)
= nous:::QUANTITY: {基準}
= nous:::QUANTITY: {標準}
= nous:::QUANTITY,TECHNICAL: {標準}
(a)
=@adj::::O{標準の}
stock
(n,0)
= nous:::QUANTITY: {在庫}
= nous:::FUNDS: {株}
thick
(a,00)
= adj::::A{厚い}
= adj::::A{太い} [SN<LIMB,TREE>]
= adj::::A{濃い} [SN<GAS,LIQUID,WEATHER>]
tissue
(n,0)
= nous:::TISSUE: {組織}
= nous:::PAPER: {ティッシュ}
writer
(n,0)
= nous:::ARTIST: {作家}
= nous:::ARTIST: {筆者}
= nous:::SOFTWARE,TECHNICAL: {ライター}
acquire
(v,0000)
= it1::::X{獲得する} [ON]{を}
= it1::::I{身につける} [ON]{を}
America
(n)
= nams:::NATION: {アメリカ}
arrange
(v,0000)
= it1::::I{並べる} [ON]{を}
= it1::::X{手配する} [ON]{を}
aware
(a)
= adj::::I{気づいている}
= adj::::I{知っている}
climb
(v,0000)
= it1:::AMOUNT_CHANGE:R{登る} [ON]{を}
combine
(v,0000)
= it1::::X{結合する} [ON]{を}
= it1::::I{組み合わせる} [ON]{を}
corporation
(n,0)
= nous:::COMPANY: {会社}
= nous:::COMPANY: {法人}
device
(n,0)
= nous:::MACHINE: {装置}
= nous:::MACHINE,TECHNICAL: {デバイス}
= nous:::METHOD: {工夫}
disappear
(v,0000)
= ii1::::I{消える}
= ii1::::R{見えなくなる}
flower
(n,0)
= nous:::FLOWER: {花}
hurt
(v,9900,hurt,hurt)
= it1::::I{傷つける} [ON]{を}
= it1::::I{痛める} [ON<BODY>]{を}
= it1:P:::X{けがをする}
= ii1::::M{痛む}
ignore
(v,0000)
= it1:::HANDLING:X{無視する} [ON]{を}
= it1:::TECHNICAL,HANDLING:X{無視する} [ON]{を}
lean
(v,0000)
= ii1::::K{傾く}
= ii1::::R{寄りかかる}
(a,00)
=@adj::::I{やせている}
manage
(v,0000)
= it1::::X{管理する} [ON]{を}
= it1::::X{経営する} [ON]{を}
= ii1::::X{なんとかする}
pair
(n,0)
= nous:::QUANTITY: {一対}
= nous:::QUANTITY: {組}
(v,0000)
=@it1::::I{組み合わせる} [ON]{を}
quickly
(adv)
= av1:::: {速く}
= av1:::: {すぐに}
rapidly
(adv)
= av1:::: {急速に}
soil
(n,0)
= nouc:::EARTH: {土}
= nouc:::EARTH: {土壌}
stream
(n,0)
= nous:::WATERS: {小川}
= nous:::LOCATION: {流れ}
= nous:::INFORMATION,TECHNICAL,TOPICAL: {ストリーム}
succeed
(v,0000)
= ii1:::OUTCOME:X{成功する}
= it1::::G{継ぐ} [ON]{を}
suspect
(v,0000)
= it1::::W{疑う} [ON]{を}
(n,0)
=@nous:::HUMAN: {容疑者}
sweep
(v,9900,swept,swept)
= it1::::K{掃く} [ON]{を}
= it1::::X{一掃する} [ON]{を}
technical
(a)
= adj::::V{技術的な}
= adj::::V{専門的な}
trust
(v,0000)
= it1::::X{信頼する} [ON]{を}
(n)
=@nouc:::ATTITUDE,DIRECTED: {信頼}
achievement
(n,0)
= nous:::ACTION: {業績}
= nous:::ACTION: {達成}
adjust
(v,0000)
= it1::::X{調整する} [ON]{を}
branch
(n,0)
= nous:::PLANT: {枝}
= nous:::COMPANY: {支店}
= nous:::ORGANIZATION: {部門}
= nous:::SOFTWARE,TECHNICAL: {ブランチ}
called
(a)
= adj::::I{と呼ばれる}
communism
(n)
= nouc:::BELIEF: {共産主義}
defend
(v,0000)
= it1::::R{守る} [ON]{を}
= it1::::X{防御する} [ON]{を}
delimit
(v,0000)
= it1:::SEPARATING:R{区切る} [ON]{を}
divide
(v,0000)
= it1::::I{分ける} [ON]{を}
= it1::::R{割る} [ON]{を}
England
(n)
= nams:::NATION: {イングランド}
= nams:::NATION: {イギリス}
exactly
(adv)
= av1:::: {正確に}
= av1:::: {ちょうど}
flash
(n,0)
= nous:::ENERGY: {閃光}
= nous:::ENERGY: {フラッシュ}
(v,0000)
=@ii1::::R{ぴかっと光る}
frequently
(adv)
= av1:::: {しばしば}
= av1:::: {頻繁に}
glass
(n,0)
= nouc:::MATERIAL: {ガラス}
= nous:::CONTAINER: {コップ}
= nous:::CONTAINER: {グラス}
= nous:::UNIT,CONTAINER: {杯} [P(of)N]
hardly
(adv)
= av1:X::FREQUENCY: {ほとんど}
hotel
(n,0)
= nous:::FACILITY: {ホテル}
judgment
(n,0)
= nous:::OPINION,TOPICAL: {判断}
= nous:::LAW: {判決}
meeting
(n,0)
=$nous:::MEETING,TOPICAL: {会議}
=$nous:::MEETING,TOPICAL: {会合}
=$nous:::MEETING,TOPICAL: {集まり}
mg
(n,0)
= nous:::UNIT,MEASURE: {ミリグラム}
mount
(v,0000)
= it1::::R{登る} [ON]{を}
= it1::::I{取り付ける} [ON]{を}
= it1:::TECHNICAL:X{マウントする} [ON]{を}
(n,0)
=@nous:::LAND: {山}
=@nous:::ACTION,TECHNICAL: {マウント}
occupy
(v,0000)
= it1::::I{占める} [ON]{を}
= it1::::X{占領する} [ON]{を}
oxygen
(n)
= nouc:::GAS: {酸素}
pace
(n,0)
= nous:::RATIO: {歩調}
= nous:::RATIO: {ペース}
prefer
(v,9909,preferred,preferred,preferring)
= it1::::M{好む} [ON]{を}
professional
(a)
= adj::::V{専門的な}
= adj::::O{プロの}
(n,0)
=@nous:::OCCUPATION: {専門家}
=@nous:::OCCUPATION: {プロ}
reality
(n,0)
= nouc:::CONDITION: {現実}
rear
(n,0)
= nous:::POSITION: {後部}
(v,0000)
=@it1::::I{育てる} [ON]{を}
recently
(adv)
= av1:::: {最近}
rush
(v,0000)
= ii1::::G{急ぐ}
= ii1::::X{突進する}
(n,0)
=@nous:::ACTION: {殺到}
tie
(v,0000)
= it1::::B{結ぶ} [ON]{を}
(n,0)
=@nous:::ACCESSORY: {ネクタイ}
toss
(v,0000)
= it1::::I{投げる} [ON]{を}
yellow
(a,00)
= adj::::A{黄色い}
(n)
=@nouc:::COLOR: {黄色}
bond
(n,0)
= nous:::RELATION: {きずな}
= nous:::RELATION: {結合}
= nous:::CARD,TOPICAL: {債券}
box
(n,0)
= nous:::CONTAINER: {箱}
toy
(n,0)
= nous:::OBJECT: {おもちゃ}
tank
(n,0)
= nous:::CONTAINER: {タンク}
= nous:::VEHICLE: {戦車}
package
(n,0)
= nous:::CONTAINER: {荷物}
= nous:::CONTAINER: {小包}
= nous:::SOFTWARE,TECHNICAL: {パッケージ}
concentration
(n,0)
= nouc:::ACTION: {集中}
= nouc:::RATIO: {濃度}
conclusion
(n,0)
= nous:::OPINION,TOPICAL: {結論}
= nous:::MOMENT: {終わり}
content
(n,0)
= nous:::THING: {内容}
= nous:::OBJECT: {中身}
(a)
=@adj::::I{満足している}
couple
(n,0)
= nous:::HUMAN: {夫婦}
= nous:::HUMAN: {カップル}
= nous:::QUANTITY: {二つ}
decision
(n,0)
= nous:::IDEA,INFINITIVAL: {決定}
= nous:::IDEA,INFINITIVAL: {決心}
district
(n,0)
= nous:::DISTRICT: {地区}
= nous:::DISTRICT: {地域}
evening
(n,0)
= nous:::IN_DAY: {夕方}
= nous:::IN_DAY: {晩}
examine
(v,0000)
= it1::::I{調べる} [ON]{を}
= it1::::X{検査する} [ON]{を}
= it1::::X{診察する} [ON<HUMAN,ANIMAL>]{を}
extent
(n,0)
= nous:::QUANTITY: {程度}
= nous:::QUANTITY: {範囲}
fix
(v,0000)
= it1::::X{修理する} [ON]{を}
= it1::::X{固定する} [ON]{を}
= it1::::S{直す} [ON<ACTION,PROBLEM>]{を}
= it1::::I{決める} [ON<DAY,MONTH,PLAN>]{を}
(n,0)
=@nous:::CONDITION: {羽目}
=@nous:::CHANGE,TECHNICAL: {修正}
forest
(n,0)
= nous:::LAND: {森林}
= nous:::LAND: {森}
gas
(n,0)
= nous:::GAS: {気体}
= nous:::GAS: {ガス}
= nouc:::LIQUID: {ガソリン}
hide
(v,9900,hid,hidden)
= it1::::S{隠す} [ON]{を}
= ii1::::I{隠れる}
machine
(n,0)
= nous:::MACHINE: {機械}
= nous:::COMPUTER,TECHNICAL: {マシン}
marriage
(n,0)
= nous:::EVENT: {結婚}
official
(n,0)
= nous:::OFFICIAL: {役人}
= nous:::OFFICIAL: {公務員}
(a)
=@adj::::O{公式の}
operator
(n,0)
= nous:::LABORER: {操作員}
= nous:::LABORER: {オペレーター}
= nous:::SIGN,TECHNICAL: {演算子}
police
(n,0)
= nouc:::GOVERNMENT: {警察}
promote
(v,0000)
= it1::::X{促進する} [ON]{を}
= it1::::I{昇進させる} [ON]{を}
protest
(n,0)
= nous:::SPEECH,TOPICAL: {抗議}
(v,0000)
=@ii1::::X{抗議する}
quick
(a,00)
= adj::::A{速い}
= adj::::A{すばやい}
relate
(v,0000)
= it1::::I{関係づける} [ON]{を}
= it1::::S{話す} [ON]{を}
relief
(n,0)
= nouc:::EMOTION,DIRECTED: {安心}
= nouc:::HELP,DIRECTED: {救済}
ring
(n,0)
= nous:::ACCESSORY: {指輪}
= nous:::SHAPE: {輪}
= nous:::SHAPE,TECHNICAL: {リング}
(v,9900,rang,rung)
=@ii1::::R{鳴る}
=@it1::::S{鳴らす} [ON]{を}
soft
(a,00)
= adj::::A{柔らかい}
throat
(n,0)
= nous:::ORGAN: {のど}
afford
(v,0000)
= it1::::K{手が届く} [ON]{に}
= it1::::I{与える} [ON]{を}
bar
(n,0)
= nous:::SHOP: {酒場}
= nous:::SHOP: {バー}
= nous:::OBJECT: {棒}
= nous:::SIGN,TECHNICAL: {バー}
belief
(n,2)
= nous:::BELIEF: {信念}
= nous:::BELIEF: {信仰}
chair
(n,0)
= nous:::SEAT: {いす}
concept
(n,0)
= nous:::IDEA: {概念}
contract
(n,0)
= nous:::CONTRACT: {契約}
(v,0000)
=@it1::::X{契約する} [ON]{を}
=@ii1::::M{縮む}
exchange
(v,0000)
= it1::::X{交換する} [ON]{を}
(n,0)
=@nous:::TRADE: {交換}
=@nous:::FACILITY: {取引所}
facility
(n,0)
= nous:::FACILITY: {施設}
= nous:::FIXTURE: {設備}
= nous:::SOFTWARE,TECHNICAL,EVERYDAY: {機能}
flag
(n,0)
= nous:::SIGN: {旗}
= nous:::SIGN,TECHNICAL: {フラグ}
flee
(v,9900,fled,fled)
= ii1::::I{逃げる}
green
(a,00)
= adj::::O{緑の}
(n)
=@nouc:::COLOR: {緑}
moreover
(adv)
= av1:::: {さらに}
= av1:::: {その上}
regular
(a)
= adj::::V{規則的な}
= adj::::V{定期的な}
= adj::::O{普通の}
reject
(v,0000)
= it1::::X{拒否する} [ON]{を}
= it1::::R{断る} [ON]{を}
sponsor
(n,0)
= nous:::HUMAN: {スポンサー}
(v,0000)
=@it1::::X{後援する} [ON]{を}
submit
(v,9909,submitted,submitted,submitting)
= it1::::X{提出する} [ON]{を}
= ii1::::X{服従する}
variation
(n,0)
= nous:::CHANGE: {変化}
= nous:::CHANGE: {変動}
wind
(n)
= nouc:::WEATHER: {風}
(v,9900,wound,wound)
=@it1::::K{巻く} [ON]{を}
witness
(n,0)
= nous:::HUMAN: {証人}
= nous:::HUMAN: {目撃者}
(v,0000)
=@it1::::X{目撃する} [ON]{を}
worker
(n,0)
= nous:::LABORER: {労働者}
= nous:::LABORER: {働き手}
associate
(v,0000)
= it1::::I{関連づける} [ON]{を}
= it1::::I{結びつける} [ON]{を}
(n,0)
=@nous:::ACQUAINTANCE: {仲間}
bill
(n,0)
= nous:::DOCUMENT,TOPICAL: {請求書}
= nous:::RULE: {法案}
= nous:::CASH: {紙幣}
communication
(n,0)
= nouc:::SPEECH,TOPICAL: {伝達}
= nouc:::SPEECH,TOPICAL: {通信}
= nouc:::SPEECH,TECHNICAL,TOPICAL: {通信}
culture
(n,0)
= nous:::IDEA: {文化}
=$nouc:::ACTION: {栽培}
curse
(v,0000)
= it1::::W{のろう} [ON]{を}
(n,0)
=@nous:::MESSAGE,TOPICAL: {のろい}
emphasize
(v,0000)
= it1::::X{強調する} [ON]{を}
explanation
(n,0)
= nous:::MESSAGE,TOPICAL: {説明}
fast
(a,00)
= adj::::A{速い}
(adv,00)
=@av1:::: {速く}
(v,0000)
=@ii1::::X{断食する}
female
(a)
= adj::::O{女性の}
= adj::::O{雌の}
(n,0)
=@nous:::ADULT: {女性}
liquid
(n,0)
= nous:::LIQUID: {液体}
(a)
=@adj::::O{液体の}
locate
(v,0000)
= it1::::I{位置を突き止める} [ON]{を}
= it1:::placed,RESULTING:K{置く} [ON]{を}
= it1:RP::exist,RESULTING:X{位置する}
ordinary
(a)
= adj::::O{普通の}
= adj::::V{平凡な}
principle
(n,0)
= nous:::IDEA: {原理}
= nous:::RULE: {原則}
race
(n,0)
= nous:::MATCH: {競走}
= nous:::MATCH: {レース}
= nous:::HUMAN: {人種}
rank
(n,0)
= nous:::RANK: {地位}
= nous:::RANK: {階級}
(v,0000)
=@it1::::I{位置づける} [ON]{を}
relative
(n,0)
= nous:::RELATIVE: {親戚}
= nous:::RELATION,TECHNICAL: {相対}
(a)
=@adj::::V{相対的な}
relatively
(adv)
= av1:::: {比較的}
remind
(v,0000)
= it1::::I{思い出させる} [ON]{を}
roof
(n,2)
= nous:::FIXTURE: {屋根}
slip
(v,9909,slipped,slipped,slipping)
= ii1::::R{滑る}
tear
(v,9900,tore,torn)
= it1::::K{裂く} [ON]{を}
= it1::::R{破る} [ON]{を}
(n,0)
=@nous:::TISSUE: {涙}
village
(n,0)
= nous:::CITY: {村}
western
(a)
= adj::::O{西の}
= adj::::O{西洋の}
actual
(a)
= adj::::O{実際の}
brain
(n,0)
= nous:::ORGAN: {脳}
bullet
(n,0)
= nous:::WEAPON: {弾丸}
chest
(n,0)
= nous:::BODY: {胸}
= nous:::CONTAINER: {箱}
complex
(a)
= adj::::V{複雑な}
(n,0)
=@nous:::FACILITY: {複合施設}
compute
(v,0000)
= it1::::X{計算する} [ON]{を}
construct
(v,0000)
= it1:::MAKING:X{建設する} [ON]{を}
= it1:::MAKING:I{組み立てる} [ON]{を}
(n,0)
=@nous:::IDEA: {構成概念}
=@nous:::LANGUAGE,TECHNICAL: {構文}
county
(n,0)
= nous:::AREA: {郡}
current
(a)
=+adj::::O{現在の}
(n,0)
=$nous:::LIQUID: {流れ}
=$nous:::ENERGY: {電流}
curve
(n,0)
= nous:::SHAPE: {曲線}
= nous:::SHAPE: {カーブ}
(v,0000)
=@ii1::::R{曲がる}
devote
(v,0000)
= it1::::I{ささげる} [ON]{を}
distant
(a)
= adj::::A{遠い}
failure
(n,0)
= nous:::EVENT: {失敗}
= nous:::PROBLEM: {故障}
foreign
(a)
= adj::::O{外国の}
= adj::::O{外国人の} [SN<HUMAN>]
goal
(n,0)
= nous:::PURPOSE: {目標}
= nous:::PURPOSE: {ゴール}
guide
(n,0)
= nous:::OCCUPATION: {案内人}
= nous:::OCCUPATION: {ガイド}
= nous:::BOOK,TECHNICAL: {ガイド}
(v,0000)
=@it1::::X{案内する} [ON]{を}
=@it1::::K{導く} [ON]{を}
independent
(a)
= adj::::I{独立している}
= adj::::I{自立している}
judge
(n,0)
= nous:::OFFICIAL: {裁判官}
= nous:::OCCUPATION: {審判}
(v,0000)
=@it1::::X{判断する} [ON]{を}
known
(a)
= adj::::I{知られている}
= adj::::V{有名な}
men
(n,9,men)
= nous:::ADULT: {男たち}
non
(a)
= adj::::O{非……の}
observation
(n,0)
= nous:::STUDY: {観察}
= nous:::STUDY: {観測}
original
(a)
= adj::::O{元の}
= adj::::V{独創的な}
(n,0)
=@nous:::OBJECT: {原物}
page
(n,0)
= nous:::BOOK,TOPICAL: {ページ}
= nous:::UNIT,MEASURE: {ページ}
# The parent of a process, a commit or a node is no person: counted with
# つ and had with ある (2つの親がある).
parent
(n,0)
= nous:::PARENT: {親}
= nous:::RELATION,TECHNICAL,EVERYDAY: {親}
parents
(n,p)
=+noup:::PARENT: {両親}
=+noup:::RELATION,TECHNICAL: {親}
perceive
(v,0000)
= it1::::X{知覚する} [ON]{を}
= it1::::K{気づく} [ON]{に}
polynomial
(n,0)
= nous:::NUMBER,NUMERAL: {多項式}
population
(n,0)
= nous:::QUANTITY: {人口}
primary
(a)
= adj::::V{主要な}
= adj::::O{第一の}
quiet
(a,00)
= adj::::V{静かな}
rage
(n,0)
= nouc:::EMOTION,DIRECTED: {激怒}
scream
(v,0000)
= ii1::::B{叫ぶ}
= ii1::::I{悲鳴をあげる}
silence
(n,0)
= nouc:::SOUND: {沈黙}
= nouc:::SOUND: {静けさ}
= nouc:::SOUND,TECHNICAL: {無音}
solve
(v,0000)
= it1::::K{解く} [ON]{を}
= it1::::X{解決する} [ON<PROBLEM>]{を}
taste
(n,0)
= nous:::SENSATION: {味}
= nous:::ATTITUDE,DIRECTED: {好み}
(v,0000)
=@it1::::W{味わう} [ON]{を}
tattered
(a)
= adj::::O{ぼろぼろの}
variety
(n,0)
= nous:::PROPERTY: {多様性}
= nous:::KIND: {種類}
yell
(v,0000)
= ii1::::B{叫ぶ}
abandon
(v,0000)
= it1::::I{捨てる} [ON]{を}
= it1::::X{放棄する} [ON]{を}
approve
(v,0000)
= it1::::X{承認する} [ON]{を}
broad
(a,00)
= adj::::A{広い}
busy
(a,00)
= adj::::A{忙しい}
= adj::::V{にぎやかな}
capacity
(n,0)
= nous:::DIMENSION: {容量}
= nous:::ABILITY: {能力}
coat
(n,0)
= nous:::GARMENT: {コート}
= nous:::GARMENT: {上着}
companion
(n,0)
= nous:::ACQUAINTANCE: {仲間}
= nous:::ACQUAINTANCE: {連れ}
component
(n,0)
= nous:::OBJECT: {部品}
= nous:::OBJECT: {成分}
= nous:::OBJECT,TECHNICAL: {構成要素}
congregation
(n,0)
= nous:::CROWD: {会衆}
construction
(n,0)
= nouc:::ACTION: {建設}
= nouc:::ACTION: {工事}
= nous:::BUILDING: {建造物}
crawl
(v,0000)
= ii1::::W{はう}
date
(n,0)
= nous:::DAY: {日付}
= nous:::EVENT: {デート}
(v,0000)
=@it1::::K{日付を書く} [ON]{を}
defeat
(v,0000)
= it1::::S{負かす} [ON]{を}
= it1::::R{破る} [ON]{を}
(n,0)
=@nous:::EVENT: {敗北}
defense
(n,0)
= nouc:::FIGHT: {防御}
= nouc:::FIGHT: {防衛}
dollar
(n,0)
= nous:::UNIT,MEASURE: {ドル}
yen
(n)
= nous:::UNIT,MEASURE: {円}
drag
(v,9909,dragged,dragged,dragging)
= it1::::R{引きずる} [ON]{を}
earn
(v,0000)
= it1::::G{稼ぐ} [ON]{を}
= it1::::I{得る} [ON]{を}
easily
(adv)
= av1:::: {簡単に}
= av1:::: {容易に}
faith
(n,0)
= nouc:::ATTITUDE,DIRECTED: {信頼}
= nouc:::BELIEF: {信仰}
guard
(n,0)
= nous:::OCCUPATION: {警備員}
(v,0000)
=@it1::::R{守る} [ON]{を}
guy
(n,0)
= nous:::ADULT: {男}
= nous:::ADULT: {やつ}
heavily
(adv)
= av1:::: {ひどく}
= av1:::: {重く}
hill
(n,0)
= nous:::LAND: {丘}
hire
(v,0000)
= it1::::W{雇う} [ON]{を}
jump
(v,0000)
= ii1:::AMOUNT_CHANGE:B{跳ぶ}
= ii1:::AMOUNT_CHANGE:I{跳ねる}
(n,0)
=@nous:::MOTION: {跳躍}
lock
(n,0)
= nous:::TOOL: {錠}
= nous:::ACTION,TECHNICAL: {ロック}
(v,0000)
=@it1:::RESULTING:I{鍵をかける} [ON]{を}
=@it1:::TECHNICAL,RESULTING:X{ロックする} [ON]{を}
medical
(a)
= adj::::O{医学の}
= adj::::O{医療の}
neck
(n,0)
= nous:::BODY: {首}
nose
(n,0)
= nous:::HEAD_PART: {鼻}
obvious
(a)
= adj::::V{明らかな}
park
(n,0)
= nous:::GROUNDS: {公園}
(v,0000)
=@it1::::X{駐車する} [ON]{を}
peer
(n,0)
= nous:::ACQUAINTANCE: {同僚}
= nous:::ACQUAINTANCE: {仲間}
= nous:::COMPUTER,TECHNICAL: {ピア}
(v,0000)
=@ii1::::I{じっと見る}
principal
(a)
= adj::::V{主な}
(n,0)
=@nous:::EDUCATOR: {校長}
reference
(n,0)
= nous:::BOOK,TOPICAL: {参照}
= nous:::BOOK,TOPICAL: {参考文献}
= nous:::SPEECH,TOPICAL: {言及}
retain
(v,0000)
= it1::::T{保つ} [ON]{を}
= it1::::X{保持する} [ON]{を}
secure
(a)
= adj::::V{安全な}
(v,0000)
=@it1::::X{確保する} [ON]{を}
serum
(n,0)
= nouc:::LIQUID: {血清}
shadow
(n,0)
= nous:::OBJECT: {影}
snow
(n)
= nouc:::WEATHER: {雪}
(v,0000)
= ii1::::R{雪が降る}
solution
(n,0)
= nous:::PLAN: {解決策}
= nous:::LIQUID: {溶液}
stone
(n,0)
= nous:::STONE: {石}
tube
(n,0)
= nous:::OBJECT: {管}
= nous:::OBJECT: {チューブ}
union
(n,0)
= nous:::ASSOCIATION: {組合}
= nous:::ASSOCIATION: {連合}
= nous:::ABSTRACT,TECHNICAL: {共用体}
university
(n,0)
= nous:::SCHOOL: {大学}
absence
(n,0)
= nouc:::CONDITION: {不在}
= nouc:::CONDITION: {欠席}
afraid
(a)
= adj::::I{恐れている}
= adj::::I{怖がっている}
agent
(n,0)
= nous:::OCCUPATION: {代理人}
= nous:::OCCUPATION: {スパイ}
= nous:::SOFTWARE,TECHNICAL: {エージェント}
ahead
(adv)
= av1:::: {前方に}
= av1:::: {先に}
bitter
(a)
= adj::::A{苦い}
= adj::::A{つらい}
bright
(a,00)
= adj::::A{明るい}
= adj::::A{賢い}
career
(n,0)
= nous:::PERIOD: {経歴}
= nous:::JOB: {職業}
cast
(v,9900,cast,cast)
= it1::::I{投げる} [ON]{を}
(n,0)
=@nous:::CROWD: {配役}
colonel
(n,0)
= nous:::SOLDIER: {大佐}
conceive
(v,0000)
= it1::::K{思いつく} [ON]{を}
= it1::::X{想像する} [ON]{を}
danger
(n,0)
= nouc:::CONDITION: {危険}
exceed
(v,0000)
= it1::::I{超える} [ON]{を}
fashion
(n,0)
= nous:::METHOD: {流行}
= nous:::METHOD: {やり方}
fence
(n,0)
= nous:::FIXTURE: {柵}
= nous:::FIXTURE: {塀}
gaze
(v,0000)
= ii1::::I{じっと見る}
(n,0)
=@nous:::MOTION: {凝視}
given
(a)
= adj::::0{与えられた}
= adj:::TECHNICAL:0{指定された}
= adj::::O{一定の}
instant
(n,0)
= nous:::MOMENT: {瞬間}
(a)
=@adj::::O{即座の}
interpret
(v,0000)
= it1::::X{解釈する} [ON]{を}
= it1:::TECHNICAL:X{解釈する} [ON]{を}
= it1::::X{通訳する} [ON]{を}
main
(a)
= adj::::V{主な}
provision
(n,0)
= nous:::QUANTITY: {供給}
= nous:::RULE: {規定}
response
(n,0)
= nous:::ACTION: {反応}
= nous:::SPEECH,TOPICAL: {応答}
= nous:::SPEECH,TECHNICAL: {応答}
retire
(v,0000)
= ii1::::X{引退する}
= ii1::::X{退職する}
sink
(v,9900,sank,sunk)
= ii1::::M{沈む}
(n,0)
=@nous:::FIXTURE: {流し}
smaller
(a)
= adj::::A{より小さい}
staining
(n)
=$nouc:::ACTION: {染色}
sudden
(a)
= adj::::O{突然の}
Sunday
(n,0)
= nous:::WEEKDAY: {日曜日}
survive
(v,0000)
= ii1::::R{生き残る}
= it1::::I{切り抜ける} [ON]{を}
task
(n,0)
= nous:::JOB: {仕事}
= nous:::JOB: {課題}
= nous:::JOB,TECHNICAL: {タスク}
trip
(n,0)
= nous:::TRAVEL: {旅行}
(v,9909,tripped,tripped,tripping)
=@ii1::::K{つまずく}
truth
(n,0)
= nouc:::IDEA: {真実}
= nouc:::IDEA: {真理}
Washington
(n)
= nams:::CITY: {ワシントン}
accompany
(v,0000)
= it1::::X{同行する} [ON]{を}
= it1::::W{伴う} [ON]{を}
affair
(n,0)
= nous:::ACCIDENT: {事件}
= nous:::EVENT: {出来事}
= nous:::RELATION: {情事}
apartment
(n,0)
= nous:::DWELLING: {アパート}
= nous:::DWELLING: {マンション}
apparent
(a)
= adj::::V{明らかな}
= adj::::O{見かけの}
appeal
(n,0)
= nous:::SPEECH,TOPICAL: {訴え}
= nous:::PROPERTY: {魅力}
(v,0000)
=@ii1::::I{訴える}
authorize
(v,0000)
= it1::::I{権限を与える} [ON]{を}
= it1::::X{認可する} [ON]{を}
battery
(n,0)
= nous:::MACHINE: {電池}
= nous:::MACHINE: {バッテリー}
beam
(n,0)
= nous:::ENERGY: {光線}
= nous:::FIXTURE: {梁}
cease
(v,0000)
= ii1::::M{やむ}
= it1::::I{やめる} [ON]{を}
chlorine
(n)
= nouc:::GAS: {塩素}
connection
(n,0)
= nous:::RELATION: {関係}
= nous:::RELATION,TECHNICAL: {接続}
considerable
(a)
= adj::::O{かなりの}
= adj::::V{相当な}
constitute
(v,0000)
= it1::::X{構成する} [ON]{を}
crash
(n,0)
= nous:::ACCIDENT: {衝突}
= nous:::ACCIDENT: {墜落}
(v,0000)
=@ii1::::X{衝突する}
credit
(n,0)
= nouc:::QUANTITY: {信用}
= nouc:::FUNDS: {クレジット}
= nous:::RIGHT: {単位}
extreme
(a)
= adj::::V{極端な}
fully
(adv)
= av1:::: {十分に}
= av1:::: {完全に}
fund
(n,0)
= nous:::FUNDS,AMOUNT: {資金}
= nous:::FUNDS: {基金}
grab
(v,9909,grabbed,grabbed,grabbing)
= it1::::M{つかむ} [ON]{を}
imply
(v,0000)
= it1::::X{暗黙に指定する} [ON<OPTION>]{を}
= it1::::X{暗示する} [ON]{を}
= it1::::X{意味する} [OC]{ことを}
= it1::::X{意味する} [ON]{を}
invite
(v,0000)
= it1:::URGING:X{招待する} [ON]{を}
= it1:::URGING:K{招く} [ON]{を}
minimum
(n,0)
= nous:::QUANTITY: {最小}
= nous:::QUANTITY: {最低限}
(a)
=@adj::::O{最小の}
mistake
(n,0)
= nous:::ACTION: {間違い}
= nous:::ACTION: {誤り}
(v,0000)
=@it1::::I{間違える} [ON]{を}
moral
(a)
= adj::::O{道徳の}
= adj::::V{道徳的な}
(n,0)
=@nous:::KNOWLEDGE,TOPICAL: {教訓}
naturally
(adv)
= av1:::: {当然}
= av1:::: {自然に}
occurrence
(n,0)
= nous:::EVENT: {出来事}
= nous:::EVENT: {発生}
= nous:::EVENT,TECHNICAL: {出現}
opinion
(n,0)
= nous:::OPINION,TOPICAL: {意見}
=$nous:::OPINION,TOPICAL,POLITE: {ご意見}
pale
(a,00)
= adj::::A{青白い}
= adj::::A{淡い}
percentage
(n,0)
= nous:::RATIO: {百分率}
= nous:::RATIO: {割合}
planning
(n,0)
=$nouc:::ACTION: {計画}
=$nouc:::ACTION: {立案}
probability
(n,0)
= nous:::RATIO: {確率}
= nous:::CHANCE: {見込み}
reading
(n,0)
=$nouc:::ACTION: {読書}
=$nouc:::ACTION: {読み}
# The noun of an activity is mostly the verb's -ing form (are eating).
eating
(n,0)
=$nouc:::ACTION: {食事}
cooking
(n,0)
=$nouc:::ACTION: {料理}
request
(n,0)
= nous:::SPEECH,TOPICAL: {依頼}
= nous:::SPEECH,TOPICAL: {要請}
= nous:::SPEECH,TECHNICAL: {要求}
(v,0000)
=@it1::::M{頼む} [ON]{を}
=@it1::::X{要請する} [ON]{を}
=@it1:::TECHNICAL:X{要求する} [ON]{を}
review
(n,0)
= nous:::STUDY: {再検討}
= nous:::OPINION,TOPICAL: {批評}
(v,0000)
=@it1::::S{見直す} [ON]{を}
row
(n,0)
= nous:::OBJECT: {列}
= nous:::PORTION,TECHNICAL: {行}
(v,0000)
=@ii1::::G{こぐ}
russian
(a)
= adj::::O{ロシアの}
= adj::::O{ロシア人の} [SN<HUMAN>]
(n,0)
=@nous:::CITIZEN: {ロシア人}
=@nouc:::TONGUE: {ロシア語}
safe
(a,00)
= adj::::V{安全な}
(n,2)
=@nous:::CONTAINER: {金庫}
science
(n,0)
= nouc:::FIELD: {科学}
sigh
(v,0000)
= ii1::::K{ため息をつく}
(n,0)
=@nous:::VOICE: {ため息}
significant
(a)
= adj::::V{重要な}
= adj::::R{意味のある}
species
(n,9,species)
= nous:::KIND: {種}
tale
(n,0)
= nous:::STORY,TOPICAL: {話}
= nous:::STORY,TOPICAL: {物語}
undertake
(v,9900,undertook,undertaken)
= it1::::I{引き受ける} [ON]{を}
= it1::::X{着手する} [ON]{を}
upper
(a)
= adj::::O{上の}
= adj::::O{上流の}
assert
(v,0000)
= it1::::X{主張する} [ON]{を}
= it1::::X{断言する} [ON]{を}
assistance
(n)
= nouc:::HELP,DIRECTED: {援助}
= nouc:::HELP,DIRECTED: {助力}
blind
(a,00)
= adj::::A{目の見えない}
= adj::::O{盲目の}
breath
(n,0)
= nouc:::GAS: {息}
= nouc:::GAS: {呼吸}
cm
(n,0)
= nous:::UNIT,MEASURE: {センチメートル}
meter
(n,0)
= nous:::UNIT,MEASURE: {メートル}
= nous:::MACHINE: {メーター}
kilometer
(n,0)
= nous:::UNIT,MEASURE: {キロメートル}
commission
(n,0)
= nous:::ASSOCIATION: {委員会}
= nous:::FUNDS: {手数料}
cook
(v,0000)
= it1:::SKILL:X{料理する} [ON]{を}
= it1:::SKILL:R{作る} [ON<MEAL,DISH>]{を}
=@ii1:::SKILL:X{料理する}
(n,0)
=@nous:::OCCUPATION: {料理人}
=@nous:::OCCUPATION: {コック}
correct
(a)
= adj::::A{正しい}
(v,0000)
=@it1::::X{訂正する} [ON]{を}
damn
(a)
= adj::::A{いまいましい}
drug
(n,0)
= nous:::MEDICINE: {薬}
= nous:::MEDICINE: {麻薬}
(v,0000)
=@it1::::I{薬を飲ませる} [ON]{に}
expose
(v,0000)
= it1::::S{さらす} [ON]{を}
= it1::::X{暴露する} [ON]{を}
fighting
(n)
=$nouc:::FIGHT: {戦闘}
=$nouc:::FIGHT: {けんか}
fresh
(a,00)
= adj::::V{新鮮な}
furnish
(v,0000)
= it1::::I{備え付ける} [ON]{を}
= it1::::X{供給する} [ON]{を}
hat
(n,0)
= nous:::HEADWEAR: {帽子}
kick
(v,0000)
= it1::::R{ける} [ON]{を}
(n,0)
=@nous:::MOTION: {けること}
shared
(a)
= adj::::0{共有}
limited
(a)
= adj::::I{限定される} [P(to)N]{に}
= adj::::I{限られている}
load
(n,0)
= nous:::OBJECT: {荷物}
= nous:::QUANTITY: {負担}
= nous:::QUANTITY,TECHNICAL: {負荷}
(v,0000)
=@it1::::M{積む} [ON]{を}
=@it1:::TECHNICAL:M{読み込む} [ON]{を}
mad
(a,99,madder,maddest)
= adj::::I{狂っている}
= adj::::I{怒っている}
marketing
(n)
= nouc:::TRADE: {マーケティング}
message
(n,0)
= nous:::MESSAGE,TOPICAL: {伝言}
= nous:::MESSAGE,TOPICAL: {メッセージ}
= nous:::MESSAGE,TECHNICAL,TOPICAL: {メッセージ}
moon
(n,0)
= nous:::SPACE: {月}
negro
(n,0)
= nous:::CITIZEN: {黒人}
otherwise
(adv)
= av1:::: {さもなければ}
= av1:::TECHNICAL: {そうでない場合は}
= av1:::: {別の方法で}
overcome
(v,9900,overcame,overcome)
= it1::::X{克服する} [ON]{を}
= it1::::T{打ち勝つ} [ON]{に}
president
(n,0)
= nous:::LEADER: {大統領}
= nous:::LEADER: {社長}
rock
(n,0)
= nous:::STONE: {岩}
= nous:::STONE: {石}
= nouc:::MUSIC: {ロック}
(v,0000)
=@it1::::S{揺らす} [ON]{を}
=@ii1::::I{揺れる}
saline
(a)
= adj::::M{塩分を含む}
(n)
=@nouc:::LIQUID: {食塩水}
seat
(n,0)
= nous:::SEAT: {座席}
= nous:::SEAT: {いす}
(v,0000)
=@it1::::I{座らせる} [ON]{を}
stain
(n,0)
= nous:::MATTER: {しみ}
= nous:::MATTER: {汚れ}
(v,0000)
=@it1::::S{汚す} [ON]{を}
=@it1::::I{染める} [ON]{を}
strain
(n,0)
= nous:::CONDITION: {緊張}
= nous:::CONDITION: {負担}
(v,0000)
=@it1::::I{緊張させる} [ON]{を}
strip
(v,9909,stripped,stripped,stripping)
= it1::::G{はぐ} [ON]{を}
= it1::::G{脱ぐ} [ON]{を}
= it1:::TECHNICAL:K{取り除く} [ON]{を}
(n,0)
=@nous:::OBJECT: {細長い切れ}
swear
(v,9900,swore,sworn)
= ii1::::W{誓う}
= ii1::::R{ののしる}
telephone
(n,0)
= nous:::PHONE: {電話}
(v,0000)
=@it1::::X{電話する} [ON]{に}
usual
(a)
= adj::::O{いつもの}
= adj::::O{普通の}
= adj:::TECHNICAL:O{通常の}
vision
(n,0)
= nouc:::SENSATION: {視力}
= nous:::IDEA: {展望}
= nous:::IDEA: {幻}
weapon
(n,0)
= nous:::WEAPON: {武器}
apart
(adv)
= av1:::: {離れて}
= av1:::: {ばらばらに}
authority
(n,0)
= nouc:::RIGHT: {権威}
= nouc:::RIGHT: {権限}
= nous:::GOVERNMENT: {当局}
bird
(n,0)
= nous:::BIRD: {鳥}
blame
(v,0000)
= it1::::X{非難する} [ON]{を}
= it1::::I{責める} [ON]{を}
(n)
=@nouc:::ACTION: {責任}
=@nouc:::SPEECH,TOPICAL: {非難}
bottle
(n,0)
= nous:::CONTAINER: {びん}
= nous:::CONTAINER: {ボトル}
= nous:::UNIT,CONTAINER: {本} [P(of)N]
capable
(a)
= adj::::V{有能な}
= adj::::I{できる}
challenge
(n,0)
= nous:::ACTION: {挑戦}
(v,0000)
=@it1::::X{挑戦する} [ON]{に}
consideration
(n,0)
= nouc:::IDEA: {考慮}
= nouc:::IDEA: {熟慮}
dinner
(n,0)
= nous:::MEAL: {夕食}
= nous:::MEAL: {ディナー}
director
(n,0)
= nous:::LEADER: {取締役}
= nous:::LEADER: {監督}
= nous:::LEADER: {所長}
discharge
(v,0000)
= it1::::X{放出する} [ON]{を}
= it1::::X{解雇する} [ON]{を}
(n,0)
=@nous:::ACTION: {放出}
domestic
(a)
= adj::::O{家庭の}
= adj::::O{国内の}
error
(n,0)
= nous:::ACTION: {誤り}
= nous:::ACTION,TECHNICAL: {エラー}
= nous:::ACTION: {間違い}
expense
(n,0)
= nous:::FUNDS,AMOUNT: {費用}
= nous:::FUNDS,AMOUNT: {出費}
gesture
(n,0)
= nous:::MOTION: {身振り}
= nous:::MOTION: {ジェスチャー}
greatest
(a)
= adj::::O{最大の}
= adj::::V{最も偉大な}
hero
(n,9,heroes)
= nous:::HUMAN: {英雄}
= nous:::HUMAN: {主人公}
hole
(n,0)
= nous:::OBJECT: {穴}
illusion
(n,0)
= nous:::IDEA: {幻想}
= nous:::IDEA: {錯覚}
incident
(n,0)
= nous:::EVENT: {出来事}
= nous:::ACCIDENT: {事件}
increased
(a)
= adj::::0{増加した}
institution
(n,0)
= nous:::ORGANIZATION: {機関}
= nous:::FACILITY: {施設}
= nous:::LAW: {制度}
key
(n,0)
= nous:::TOOL,NATIVE: {鍵}
= nous:::WORD,TECHNICAL: {キー}
= nous:::INFORMATION,TOPICAL: {手がかり}
= nous:::TOOL,TECHNICAL: {キー}
(a)
=@adj::::V{重要な}
lady
(n,0)
= nous:::ADULT: {女性}
= nous:::ADULT: {婦人}
leap
(v,0000)
= ii1::::B{跳ぶ}
(n,0)
=@nous:::MOTION: {跳躍}
lung
(n,0)
= nous:::ORGAN: {肺}
market
(n,0)
= nous:::LOCATION: {市場}
(v,0000)
=@it1::::S{売り出す} [ON]{を}
notion
(n,0)
= nous:::IDEA: {考え}
= nous:::IDEA: {観念}
occasionally
(adv)
= av1:::: {時折}
petitioner
(n,0)
= nous:::CLIENT: {請願者}
= nous:::CLIENT: {申立人}
phenomenon
(n,9,phenomena)
= nous:::EVENT: {現象}
popular
(a)
= adj::::R{人気のある}
= adj::::O{大衆の}
pour
(v,0000)
= it1::::G{注ぐ} [ON]{を}
= ii1::::G{降り注ぐ}
predict
(v,0000)
= it1::::X{予言する} [ON]{を}
= it1::::X{予測する} [ON]{を}
previously
(adv)
= av1:::: {以前に}
pursue
(v,0000)
= it1::::X{追跡する} [ON]{を}
= it1::::X{追求する} [ON]{を}
quote
(v,0000)
= it1::::X{引用する} [ON]{を}
= it1:::TECHNICAL:M{引用符で囲む} [ON]{を}
(n,0)
=@nous:::MESSAGE,TOPICAL: {引用}
reader
(n,0)
= nous:::CLIENT: {読者}
reasonable
(a)
= adj::::V{合理的な}
= adj::::V{手ごろな} [SN<PRICE>]
resume
(v,0000)
= it1::::X{再開する} [ON]{を}
(n,0)
=@nous:::DOCUMENT: {履歴書}
=@nous:::ACTION,TECHNICAL: {レジューム}
scale
(n,0)
= nous:::QUANTITY: {規模}
= nous:::QUANTITY: {目盛り}
= nous:::TOOL: {はかり}
significance
(n)
= nouc:::PROPERTY: {重要性}
= nouc:::PROPERTY: {意義}
sin
(n,0)
= nous:::ACTION: {罪}
somewhere
(adv)
= av1:::: {どこかに}
soul
(n,0)
= nous:::IDEA: {魂}
speech
(n,0)
= nous:::SPEECH,TOPICAL: {演説}
= nous:::SPEECH,TOPICAL: {スピーチ}
= nous:::LANGUAGE: {話し方}
steal
(v,9900,stole,stolen)
= it1::::M{盗む} [ON]{を}
suffering
(n,0)
= nous:::EMOTION,DIRECTED: {苦しみ}
sufficient
(a)
= adj::::V{十分な}
thrust
(v,9900,thrust,thrust)
= it1::::S{押す} [ON]{を}
= it1::::S{突き出す} [ON]{を}
vast
(a,00)
= adj::::V{広大な}
= adj::::V{莫大な}
wheel
(n,0)
= nous:::OBJECT: {車輪}
= nous:::OBJECT: {ハンドル}
worth
(a)
= adj::::R{価値がある}
(n)
=@nouc:::QUANTITY: {価値}
account
(n,0)
= nous:::MESSAGE,TOPICAL: {説明}
= nous:::MESSAGE,TOPICAL: {報告}
= nous:::FUNDS: {口座}
= nous:::INFORMATION,TECHNICAL,TOPICAL: {アカウント}
= nous:::INFORMATION: {アカウント}
(v,0000)
=@ii1::::X{説明する}
alter
(v,0000)
= it1::::I{変える} [ON]{を}
anxiety
(n,0)
= nous:::EMOTION,DIRECTED: {不安}
= nous:::EMOTION,DIRECTED: {心配}
application
(n,0)
= nous:::DOCUMENT,TOPICAL: {申し込み}
= nous:::SOFTWARE,TECHNICAL,EVERYDAY: {アプリケーション}
= nouc:::ACTION: {応用}
assemble
(v,0000)
= it1::::I{組み立てる} [ON]{を}
= it1::::I{集める} [ON]{を}
= ii1:::move:R{集まる}
assumption
(n,0)
= nous:::IDEA: {仮定}
= nous:::IDEA: {想定}
attach
(v,0000)
= it1::::I{付ける} [ON]{を}
= it1::::X{添付する} [ON]{を}
= it1:::TECHNICAL:X{アタッチする} [ON]{を}
= ii1:::TECHNICAL:X{アタッチする} ([P(to)N]{に})
central
(a)
= adj::::O{中心の}
= adj::::O{中央の}
citizen
(n,0)
= nous:::CITIZEN: {市民}
= nous:::CITIZEN: {国民}
club
(n,0)
= nous:::ASSOCIATION: {クラブ}
= nous:::WEAPON: {こん棒}
commit
(v,9909,committed,committed,committing)
= it1::::S{犯す} [ON]{を}
= it1::::I{委ねる} [ON]{を}
= it1:::TECHNICAL:X{コミットする} [ON]{を}
(n,0)
=@nous:::SOFTWARE,TECHNICAL: {コミット}
communist
(n,0)
= nous:::CITIZEN: {共産主義者}
(a)
=@adj::::O{共産主義の}
complain
(v,0000)
= ii1::::W{不平を言う}
= ii1::::W{苦情を言う}
concerned
(a)
= adj::::I{心配している}
= adj::::I{関係している}
darkness
(n)
= nouc:::CONDITION: {暗やみ}
deserve
(v,0000)
= it1::::X{値する} [ON]{に}
exhibit
(v,0000)
= it1::::X{展示する} [ON]{を}
= it1::::S{示す} [ON]{を}
(n,0)
=@nous:::OBJECT: {展示品}
farmer
(n,0)
= nous:::LABORER: {農民}
= nous:::LABORER: {農場主}
food
(n,0)
= nouc:::FOOD: {食べ物}
= nouc:::FOOD: {食料}
delicious
(a)
= adj::::A{美味しい} [SN<FOOD>]
dish
(n,0)
= nous:::CONTAINER: {皿}
= nous:::DISH: {料理}
fraction
(n,0)
= nous:::NUMBER,NUMERAL: {分数}
= nous:::PORTION: {一部}
friendly
(a,00)
= adj::::A{親しい}
= adj::::V{友好的な}
imagination
(n,0)
= nouc:::IDEA: {想像力}
= nouc:::IDEA: {想像}
restart
(v,0000)
= it1::::X{再起動する} [ON]{を}
= ii1::::X{再起動する}
(n,0)
=@nous:::ACTION: {再起動}
install
(v,0000)
= it1::::X{設置する} [ON]{を}
= it1::::X{インストールする} [ON<SOFTWARE>]{を}
lot
(n,0)
= nous:::QUANTITY: {たくさん}
= nous:::GROUNDS: {区画}
nice
(a,00)
= adj::::V{素敵な}
= adj::::V{親切な}
organize
(v,0000)
= it1:::MAKING:X{組織する} [ON]{を}
= it1:::MAKING:X{準備する} [ON]{を}
participate
(v,0000)
= ii1::::X{参加する}
persuade
(v,0000)
= it1:::URGING:X{説得する} [ON]{を}
plot
(n,0)
= nous:::STORY,TOPICAL: {筋}
= nous:::PLAN: {陰謀}
= nous:::GROUNDS: {区画}
politics
(n)
= nouc:::FIELD: {政治}
positive
(a)
= adj::::V{肯定的な}
= adj::::V{積極的な}
= adj::::O{正の}
render
(v,0000)
= it1::::I{与える} [ON]{を}
= it1::::X{表現する} [ON]{を}
= it1:::TECHNICAL:X{レンダリングする} [ON]{を}
rich
(a,00)
= adj::::V{豊かな}
= adj::::O{金持ちの} [SN<HUMAN>]
= adj:::TECHNICAL:V{豊富な}
satisfy
(v,0000)
= it1::::I{満足させる} [ON]{を}
services
(n,0)
= nous:::HELP,DIRECTED: {サービス}
= nous:::JOB: {業務}
steps
(n,0)
= nous:::FIXTURE: {階段}
stick
(n,0)
= nous:::OBJECT: {棒}
= nous:::OBJECT: {つえ}
(v,9900,stuck,stuck)
=@it1::::R{貼る} [ON]{を}
=@it1::::S{刺す} [ON]{を}
=@ii1::::K{くっつく}
substitute
(n,0)
= nous:::OBJECT: {代用品}
= nous:::HUMAN: {代理人}
(v,0000)
=@it1::::X{代用する} [ON]{を}
=@it1:::TECHNICAL:X{置換する} [ON]{を}
thyroid
(n,0)
= nous:::ORGAN: {甲状腺}
tremendous
(a)
= adj::::A{途方もない}
= adj::::V{莫大な}
twist
(v,0000)
= it1::::R{ねじる} [ON]{を}
wound
(n,0)
= nous:::ILLNESS: {傷}
(v,0000)
=@it1::::I{傷つける} [ON]{を}
yield
(v,0000)
= it1::::X{産出する} [ON]{を}
= ii1::::X{屈する}
(n,0)
=@nous:::QUANTITY: {収穫}
ability
(n,0)
= nous:::ABILITY: {能力}
appreciate
(v,0000)
= it1::::X{感謝する} [ON]{を}
= it1::::X{理解する} [ON]{を}
= it1::::X{鑑賞する} [ON]{を}
arrangement
(n,0)
= nous:::METHOD: {配置}
= nous:::CONTRACT: {取り決め}
= nous:::METHOD: {手配}
arrest
(v,0000)
= it1::::X{逮捕する} [ON]{を}
(n,0)
=@nous:::ACTION: {逮捕}
band
(n,0)
= nous:::TEAM: {楽団}
= nous:::TEAM: {バンド}
= nous:::OBJECT: {帯}
= nous:::OBJECT: {ひも}
= nous:::OBJECT,TECHNICAL: {バンド}
belong
(v,0000)
= ii1:R:::X{属する}
calm
(a,00)
= adj::::V{穏やかな}
= adj::::V{冷静な}
(v,0000)
=@it1::::I{落ち着かせる} [ON]{を}
commercial
(a)
= adj::::O{商業の}
(n,0)
=@nous:::FILM: {コマーシャル}
convert
(v,0000)
= it1::::I{変える} [ON]{を}
= it1::::X{転換する} [ON]{を}
= it1:::TECHNICAL:X{変換する} [ON]{を}
department
(n,0)
= nous:::ORGANIZATION: {部門}
= nous:::ORGANIZATION: {学科}
= nous:::ORGANIZATION: {売り場}
detective
(n,0)
= nous:::OCCUPATION: {探偵}
= nous:::OFFICIAL: {刑事}
diameter
(n,0)
= nous:::DIMENSION: {直径}
differ
(v,1101)
= ii1::::R{異なる}
= ii1::::W{違う}
emotional
(a)
= adj::::V{感情的な}
essentially
(adv)
= av1:::: {本質的に}
Europe
(n)
= nams:::AREA: {ヨーロッパ}
explode
(v,0000)
= ii1::::X{爆発する}
funny
(a,00)
= adj::::A{おかしい}
= adj::::A{面白い}
greek
(a)
= adj::::O{ギリシャの}
= adj::::O{ギリシャ人の} [SN<HUMAN>]
(n,0)
=@nous:::CITIZEN: {ギリシャ人}
=@nouc:::TONGUE: {ギリシャ語}
historical
(a)
= adj::::V{歴史的な}
= adj::::O{歴史の}
instrument
(n,0)
= nous:::TOOL: {道具}
= nous:::TOOL: {器具}
= nous:::INSTRUMENT: {楽器}
(v,0000)
= it1:::TECHNICAL:X{計装する} [ON]{を}
investigate
(v,0000)
= it1::::X{調査する} [ON]{を}
justify
(v,0000)
= it1::::X{正当化する} [ON]{を}
= it1:::TECHNICAL:X{両端揃えにする} [ON]{を}
link
(n,0)
= nous:::RELATION: {関連}
= nous:::RELATION: {つながり}
= nous:::SIGN: {リンク} [P(to)N<DOCUMENT,BOOK,WORK,MACHINE,ORGANIZATION>]
= nous:::SIGN,TECHNICAL: {リンク}
(v,0000)
=@it1::::G{つなぐ} [ON]{を}
=@it1:::TECHNICAL:X{リンクする} [ON]{を}
maturity
(n,0)
= nouc:::CONDITION: {成熟}
Monday
(n,0)
= nous:::WEEKDAY: {月曜日}
network
(n,0)
= nous:::ORGANIZATION: {ネットワーク}
= nous:::ORGANIZATION: {網}
nevertheless
(adv)
= av1:::: {それにもかかわらず}
January
(n,0)
= nous:::MONTH: {1月}
March
(n,0)
= nous:::MONTH: {3月}
May
(n,0)
= nous:::MONTH: {5月}
noon
(n,0)
= nous:::IN_DAY: {正午}
midnight
(n,0)
= nous:::IN_DAY: {真夜中}
primarily
(adv)
= av1:::: {主に}
reserve
(v,0000)
= it1:::RESULTING:X{予約する} [ON]{を}
= it1::::K{取っておく} [ON]{を}
(n,0)
=@nous:::QUANTITY: {蓄え}
secretary
(n,0)
= nous:::LABORER: {秘書}
= nous:::OFFICIAL: {長官}
silent
(a)
= adj::::V{静かな}
= adj::::O{無言の}
sketch
(n,0)
= nous:::PAINTING: {写生}
= nous:::PAINTING: {スケッチ}
(v,0000)
=@it1::::X{スケッチする} [ON]{を}
stomach
(n,2)
= nous:::ORGAN: {胃}
= nous:::BODY: {腹}
trace
(n,0)
= nous:::OBJECT: {跡}
= nous:::INFORMATION,TECHNICAL: {トレース}
(v,0000)
=@it1::::R{たどる} [ON]{を}
=@it1:::TECHNICAL:X{トレースする} [ON]{を}
testing
(n,0)
=$nouc:::ACTION: {試験}
=$nouc:::ACTION,TECHNICAL,EVERYDAY: {テスト}
tracing
(n,0)
=$nous:::PICTURE: {トレーシング}
=$nous:::ACTION,TECHNICAL: {トレース}
# Words of general dictionaries whose first reading is not the one software
# text means: the caller of a function, a revision deposited, a main line of
# revisions, a drive's tray, the strictness a tool applies, a program run.
caller
(n,0)
= nous:::HUMAN: {訪問者}
= nous:::HUMAN: {発信者}
= nous:::HUMAN,TECHNICAL: {呼び出し元}
deposit
(n,0)
= nous:::FUNDS: {預金}
= nous:::FUNDS: {保証金}
= nous:::MATERIAL: {堆積物}
= nous:::ACTION,TECHNICAL: {登録}
(v,0000)
=@it1::::I{預ける} [ON]{を}
=@it1:::TECHNICAL:X{登録する} [ON]{を}
trunk
(n,0)
= nous:::PLANT: {幹}
= nous:::CONTAINER: {トランク}
= nous:::BODY: {胴体}
tray
(n,0)
= nous:::CONTAINER: {トレー}
= nous:::CONTAINER: {盆}
strictness
(n)
= nouc:::PROPERTY: {厳しさ}
= nouc:::PROPERTY,TECHNICAL: {厳密性}
execute
(v,0000)
= it1::::X{実行する} [ON]{を}
= it1::::X{処刑する} [ON<HUMAN>]{を}
typical
(a)
= adj::::V{典型的な}
veteran
(n,0)
= nous:::SOLDIER: {退役軍人}
= nous:::HUMAN: {ベテラン}
waste
(n)
= nouc:::OBJECT: {廃棄物}
(v,0000)
=@it1::::X{浪費する} [ON]{を}
weakness
(n,0)
= nous:::CONDITION: {弱さ}
= nous:::CHARACTER: {弱点}
wet
(a,99,wetter,wettest)
= adj::::I{ぬれている}
= adj::::I{湿っている}
whisper
(v,0000)
= ii1::::K{ささやく}
(n,0)
=@nous:::VOICE: {ささやき}
wire
(n,0)
= nous:::METAL: {針金}
= nous:::OBJECT: {電線}
(v,0000)
=@it1::::X{配線する} [ON]{を}
agency
(n,0)
= nous:::COMPANY: {代理店}
= nous:::GOVERNMENT: {機関}
appearance
(n,0)
= nous:::PROPERTY: {外見}
= nous:::EVENT: {出現}
assist
(v,0000)
= it1:::ASSISTING:I{助ける} [ON]{を}
= it1:::ASSISTING:W{手伝う} [ON]{を}
beautiful
(a)
= adj::::A{美しい}
= adj::::V{きれいな}
bounce
(v,0000)
= ii1::::I{跳ねる}
campaign
(n,0)
= nous:::ACTION: {運動}
= nous:::ACTION: {キャンペーン}
= nous:::WAR: {戦役}
compose
(v,0000)
= it1:::MAKING:X{作曲する} [ON]{を}
= it1:::MAKING:X{構成する} [ON]{を}
constant
(a)
= adj::::O{一定の}
= adj::::A{絶え間ない}
crack
(n,0)
= nous:::OBJECT: {ひび}
(v,0000)
=@ii1::::I{割れる}
curious
(a)
= adj::::A{好奇心の強い}
= adj::::V{奇妙な}
debate
(n,0)
= nous:::SPEECH,TOPICAL: {討論}
(v,0000)
=@it1::::X{討論する} [ON]{を}
description
(n,0)
= nous:::MESSAGE,TOPICAL: {説明}
= nous:::MESSAGE,TOPICAL: {描写}
= nous:::MESSAGE,TECHNICAL,TOPICAL: {説明}
drill
(n,0)
= nous:::TOOL: {ドリル}
= nous:::STUDY: {訓練}
duty
(n,0)
= nous:::ACTION,INFINITIVAL: {義務}
= nous:::JOB: {職務}
= nous:::FUNDS,PRICE: {関税}
erect
(v,0000)
= it1::::I{建てる} [ON]{を}
(a)
=@adj::::0{直立した}
exclude
(v,0000)
= it1::::X{除外する} [ON]{を}
extension
(n,0)
= nous:::ACTION: {延長}
= nous:::ACTION: {拡張}
= nous:::PHONE: {内線}
= nous:::ACTION,TECHNICAL: {拡張}
fat
(n,0)
= nouc:::FOOD: {脂肪}
(a,99,fatter,fattest)
=@adj::::I{太っている}
finance
(n,0)
= nouc:::FUNDS: {財政}
= nouc:::FUNDS: {金融}
fluid
(n,0)
= nous:::LIQUID: {流体}
= nous:::LIQUID: {液体}
folklore
(n)
= nouc:::BELIEF: {民間伝承}
frame
(n,0)
= nous:::OBJECT: {枠}
= nous:::OBJECT: {骨組み}
= nous:::INFORMATION,TECHNICAL: {フレーム}
freedom
(n,0)
= nouc:::RIGHT: {自由}
gram
(n,0)
= nous:::UNIT,MEASURE: {グラム}
kilogram
(n,0)
= nous:::UNIT,MEASURE: {キログラム}
hypothalamic
(a)
= adj::::O{視床下部の}
industrial
(a)
= adj::::O{産業の}
= adj::::O{工業の}
interesting
(a)
= adj::::A{面白い}
= adj::::A{興味深い}
international
(a)
= adj::::V{国際的な}
involved
(a)
= adj::::I{関係している}
= adj::::V{複雑な}
launch
(v,0000)
= it1:::TECHNICAL:X{起動する} [ON]{を}
= it1::::I{打ち上げる} [ON]{を}
= it1::::X{開始する} [ON]{を}
literary
(a)
= adj::::O{文学の}
management
(n,0)
= nouc:::ACTION: {経営}
= nouc:::ACTION: {管理}
= nouc:::ACTION,TECHNICAL: {管理}
= nouc:::CROWD: {経営陣}
narrow
(a,00)
= adj::::A{狭い}
= adj::::A{細い}
(v,0000)
=@it1::::I{狭める} [ON]{を}
=@ii1::::R{狭まる}
painting
(n,0)
=$nous:::PAINTING: {絵}
=$nous:::PAINTING: {絵画}
personnel
(n)
= nouc:::LABORER: {職員}
= nouc:::LABORER: {人員}
photograph
(n,0)
= nous:::PHOTO: {写真}
pool
(n,0)
= nous:::GROUNDS: {プール}
= nous:::WATERS: {水たまり}
possibly
(adv)
= av1:::: {ひょっとすると}
practically
(adv)
= av1:::: {実際に}
= av1:::: {ほとんど}
precisely
(adv)
= av1:::: {正確に}
proclaim
(v,0000)
= it1::::X{宣言する} [ON]{を}
protection
(n,0)
= nouc:::HELP,DIRECTED: {保護}
shoe
(n,0)
= nous:::FOOTWEAR: {靴}
station
(n,0)
= nous:::FACILITY: {駅}
= nous:::FACILITY: {局}
bus station
(n,0)
= nous:::FACILITY: {バスターミナル}
thermal
(a)
= adj::::O{熱の}
tomorrow
(adv)
= av1:::: {明日}
(n,0)
=@nous:::DAY: {明日}
transform
(v,0000)
= it1::::I{変える} [ON]{を}
= it1::::I{変形させる} [ON]{を}
troops
(n,9,troops)
= nous:::ARMY: {軍隊}
vague
(a)
= adj::::V{あいまいな}
valley
(n,0)
= nous:::LAND: {谷}
visual
(a)
= adj::::O{視覚の}
warn
(v,0000)
= it1::::X{警告する} [OC]{と}
= it1::::X{警告する} [ON]{を}
wing
(n,0)
= nous:::LIMB: {翼}
= nous:::LIMB: {羽}
approximately
(adv)
= av1:::: {およそ}
= av1:::: {約}
=@avq:::: {約}
bit
(n,0)
= nous:::QUANTITY: {少し}
= nous:::MEASURE: {ビット}
= nous:::MEASURE,TECHNICAL: {ビット}
= nous:::UNIT,MEASURE: {ビット}
chicken
(n,0)
= nous:::BIRD: {鶏}
= nouc:::MEAT: {鶏肉}
chief
(n,2)
= nous:::LEADER: {長}
(a)
=@adj::::V{主要な}
compel
(v,9909,compelled,compelled,compelling)
= it1::::I{強いる} [ON]{を}
confirm
(v,0000)
= it1::::X{確認する} [ON]{を}
=$it1:::POLITE:0{ご確認} [ON]{を}
detailed
(a)
= adj::::V{詳細な}
disease
(n,0)
= nous:::ILLNESS: {病気}
emphasis
(n)
= nouc:::ACTION: {強調}
exception
(n,0)
= nous:::THING: {例外}
filled
(a)
= adj::::I{満たされている}
flight
(n,0)
= nous:::TRAVEL: {飛行}
= nous:::AIRCRAFT: {便}
german
(a)
= adj::::O{ドイツの}
= adj::::O{ドイツ人の} [SN<HUMAN>]
(n,0)
=@nous:::CITIZEN: {ドイツ人}
=@nouc:::TONGUE: {ドイツ語}
growing
(a)
= adj::::X{増大する}
guest
(n,0)
= nous:::CLIENT: {客}
= nous:::CLIENT,TECHNICAL: {ゲスト}
halt
(v,0000)
= it1::::I{止める} [ON]{を}
= ii1::::R{止まる}
hr
(n,0)
= nous:::UNIT,TIME_UNIT: {時間}
humor
(n,0)
= nouc:::CHARACTER: {ユーモア}
inner
(a)
= adj::::O{内部の}
interested
(a)
= adj::::R{興味がある}
June
(n,0)
= nous:::MONTH: {6月}
mere
(a)
= adj::::0{単なる}
metal
(n,0)
= nous:::METAL: {金属}
middle
(n,0)
= nous:::POSITION: {真ん中}
(a)
=@adj::::O{真ん中の}
milligram
(n,0)
= nous:::UNIT,MEASURE: {ミリグラム}
motion
(n,0)
= nous:::MOTION: {動き}
= nous:::MOTION: {運動}
= nous:::LAW: {動議}
movie
(n,0)
= nous:::FILM: {映画}
multiply
(v,0000)
= it1::::I{掛ける} [ON]{を}
= it1::::S{増やす} [ON]{を}
occasion
(n,0)
= nous:::EVENT: {機会}
= nous:::CIRCUMSTANCE: {場合}
peace
(n,0)
= nouc:::CONDITION: {平和}
pocket
(n,0)
= nous:::CLOTHING: {ポケット}
pond
(n,0)
= nous:::WATERS: {池}
post
(n,0)
= nous:::FIXTURE: {柱}
= nous:::RANK: {地位}
= nouc:::LETTER,TOPICAL: {郵便}
radio
(n,0)
= nous:::APPLIANCE: {ラジオ}
= nouc:::SOUND: {無線}
react
(v,0000)
= ii1::::X{反応する}
recommendation
(n,0)
= nous:::SPEECH,TOPICAL: {推薦}
= nous:::SPEECH,TOPICAL: {勧告}
register
(v,0000)
= it1::::X{登録する} [ON]{を}
= it1::::X{登録する} [ON<INFORMATION>]{を}
(n,0)
=@nous:::DOCUMENT,TOPICAL: {名簿}
=@nous:::MACHINE,TECHNICAL: {レジスタ}
# A kingdom and a field of thought; the domain a Kerberos server
# authenticates in (レルム).
realm
(n,0)
= nous:::LAND: {王国}
= nous:::IDEA: {領域}
= nous:::ORGANIZATION,TECHNICAL: {レルム}
# A thing made by hand or dug up, and what a build leaves behind (成果物).
artifact
(n,0)
= nous:::OBJECT: {人工物}
= nous:::OBJECT: {遺物}
= nous:::SOFTWARE,TECHNICAL: {成果物}
related
(a)
= adj::::R{関係のある}
relax
(v,0000)
= ii1::::G{くつろぐ}
= ii1::::X{リラックスする}
resist
(v,0000)
= it1::::X{抵抗する} [ON]{に}
resolve
(v,0000)
= it1::::X{解決する} [ON]{を}
= it1::::X{決心する} [ON]{を}
Saturday
(n,0)
= nous:::WEEKDAY: {土曜日}
self
(n,9,selves)
= nous:::HUMAN: {自己}
= nous:::HUMAN: {自分}
sheet
(n,0)
= nous:::OBJECT: {シーツ}
= nous:::UNIT,PAPER: {枚} [P(of)N]
slightly
(adv)
= av1:::: {わずかに}
stride
(v,9900,strode,stridden)
= ii1::::K{大またで歩く}
(n,0)
=@nous:::MOTION: {大また}
sweet
(a,00)
= adj::::A{甘い}
(n,0)
=@nous:::SWEETS: {菓子}
traditional
(a)
= adj::::V{伝統的な}
unusual
(a)
= adj::::A{珍しい}
= adj::::A{普通でない}
wavelength
(n,0)
= nous:::DIMENSION: {波長}
welcome
(v,0000)
= it1::::X{歓迎する} [ON]{を}
(a)
=@adj::::I{歓迎される}
winter
(n,0)
= nous:::SEASON: {冬}
yesterday
(adv)
= av1:::: {昨日}
(n,0)
=@nous:::DAY: {昨日}
absorb
(v,0000)
= it1::::X{吸収する} [ON]{を}
academic
(a)
= adj::::O{学問の}
= adj::::V{学術的な}
accord
(n,0)
= nous:::RELATION: {一致}
= nous:::CONTRACT: {協定}
(v,0000)
=@ii1::::X{一致する}
advise
(v,0000)
= it1:::URGING:X{忠告する} [ON]{を}
= it1:::URGING:X{助言する} [ON]{を}
agreement
(n,0)
= nous:::CONTRACT: {協定}
= nous:::CONTRACT: {合意}
= nouc:::RELATION: {一致}
await
(v,0000)
= it1::::T{待つ} [ON]{を}
binomial
(n,0)
= nous:::NUMBER,NUMERAL: {二項式}
(a)
=@adj::::O{二項の}
bound
(a)
= adj::::I{縛られている}
(v,0000)
=@ii1::::I{跳ねる}
brilliant
(a)
= adj::::A{輝かしい}
= adj::::V{優秀な}
candidate
(n,0)
= nous:::CLIENT: {候補者}
cattle
(n,9,cattle)
= nous:::BEAST: {牛}
Chicago
(n)
= nams:::CITY: {シカゴ}
choice
(n,0)
= nous:::ACTION: {選択}
(a,00)
=@adj::::0{精選された}
colored
(a)
= adj::::0{色のついた}
competition
(n,0)
= nous:::EVENT: {競争}
= nous:::MATCH: {試合}
concrete
(n,0)
= nouc:::STONE: {コンクリート}
(a)
=@adj::::V{具体的な}
congress
(n,0)
= nous:::GOVERNMENT: {議会}
= nous:::MEETING,TOPICAL: {会議}
consequence
(n,0)
= nous:::EVENT: {結果}
= nouc:::PROPERTY: {重要性}
cup
(n,0)
= nous:::CONTAINER: {カップ}
= nous:::CONTAINER: {茶わん}
= nous:::UNIT,CONTAINER: {杯} [P(of)N]
customer
(n,0)
= nous:::CLIENT: {顧客}
= nous:::CLIENT: {客}
damage
(n)
= nouc:::ACTION: {損害}
= nouc:::ACTION: {被害}
(v,0000)
=@it1::::W{損なう} [ON]{を}
decade
(n,0)
= nous:::TIME_UNIT: {十年}
detergent
(n,0)
= nouc:::CHEMICAL: {洗剤}
dirt
(n)
= nouc:::EARTH: {泥}
= nouc:::EARTH: {ほこり}
disclose
(v,0000)
= it1::::X{明らかにする} [ON]{を}
= it1::::X{暴露する} [ON]{を}
distinct
(a)
= adj::::V{明確な}
= adj::::R{異なる}
employment
(n,0)
= nouc:::JOB: {雇用}
= nouc:::JOB: {職}
entertain
(v,0000)
= it1::::I{楽しませる} [ON]{を}
= it1::::S{もてなす} [ON]{を}
evident
(a)
= adj::::V{明らかな}
familiar
(a)
= adj::::I{よく知られている}
= adj::::A{親しい}
flat
(a,99,flatter,flattest)
= adj::::V{平らな}
(n,0)
=@nous:::DWELLING: {アパート}
forgive
(v,9900,forgave,forgiven)
= it1::::S{許す} [ON]{を}
frequency
(n,0)
= nous:::RATIO: {頻度}
= nous:::RATIO: {周波数}
grip
(v,9909,gripped,gripped,gripping)
= it1::::R{握る} [ON]{を}
(n,0)
=@nous:::MOTION: {握ること}
hence
(adv)
= av1:::: {それゆえ}
hesitate
(v,0000)
= ii1::::W{ためらう}
hospital
(n,0)
= nous:::FACILITY: {病院}
insure
(v,0000)
= it1::::I{保険をかける} [ON]{を}
= it1::::X{保証する} [ON]{を}
kiss
(v,0000)
= it1::::X{キスする} [ON]{を}
(n,0)
=@nous:::MOTION: {キス}
master
(n,0)
= nous:::LEADER: {主人}
= nous:::HUMAN: {名人}
= nous:::SOFTWARE,TECHNICAL: {マスター}
(v,0000)
=@it1::::X{習得する} [ON]{を}
milk
(n,0)
= nouc:::DRINK: {牛乳}
= nouc:::DRINK: {ミルク}
musical
(a)
= adj::::O{音楽の}
(n,0)
=@nous:::FILM: {ミュージカル}
mutter
(v,0000)
= ii1::::K{つぶやく}
passage
(n,0)
= nous:::BOOK,TOPICAL: {一節}
= nous:::ROUTE: {通路}
= nouc:::TRAVEL: {通過}
pitch
(n,0)
= nous:::SOUND: {音の高さ}
(v,0000)
=@it1::::I{投げる} [ON]{を}
pleasure
(n,0)
= nous:::EMOTION,DIRECTED: {喜び}
= nous:::EMOTION,DIRECTED: {楽しみ}
relation
(n,0)
= nous:::RELATION: {関係}
= nous:::RELATIVE: {親戚}
rural
(a)
= adj::::O{田舎の}
secret
(n,0)
= nous:::INFORMATION,TOPICAL: {秘密}
(a)
=@adj::::O{秘密の}
seize
(v,0000)
= it1::::M{つかむ} [ON]{を}
= it1::::X{押収する} [ON]{を}
shine
(v,9900,shone,shone)
= ii1::::K{輝く}
= ii1::::R{光る}
shooting
(n,0)
=$nouc:::FIGHT: {射撃}
=$nouc:::ACTION: {撮影}
smooth
(a,00)
= adj::::V{滑らかな}
soviet
(a)
= adj::::O{ソビエトの}
strengthen
(v,0000)
= it1::::I{強める} [ON]{を}
= it1::::X{強化する} [ON]{を}
suit
(n,0)
= nous:::GARMENT: {スーツ}
= nous:::LAW: {訴訟}
(v,0000)
=@it1::::W{合う} [ON]{に}
tonight
(adv)
= av1:::: {今夜}
(n,0)
=@nous:::IN_DAY: {今夜}
translate
(v,0000)
= it1:::MAKING:X{翻訳する} [ON]{を}
= it1:::MAKING:S{訳す} [ON]{を}
= ii1::::R{つながる} [SN<ABSTRACT>][P(to)N]{に}
twice
(adv)
= avf:::FREQUENCY: {二度}
= av1:::FREQUENCY: {二倍}
unable
(a)
= adj::::A{できない}
vacation
(n,0)
= nous:::HOLIDAY: {休暇}
wagon
(n,0)
= nous:::VEHICLE: {荷馬車}
= nous:::CAR: {ワゴン}
years
(n,9,years)
= nous:::PERIOD: {年月}
acknowledge
(v,0000)
= it1::::I{認める} [ON]{を}
anger
(n,0)
= nouc:::EMOTION,DIRECTED: {怒り}
arouse
(v,0000)
= it1::::S{起こす} [ON]{を}
= it1::::X{刺激する} [ON]{を}
blanket
(n,0)
= nous:::OBJECT: {毛布}
breathe
(v,0000)
= ii1::::X{呼吸する}
calculate
(v,0000)
= it1::::X{計算する} [ON]{を}
closed
(a)
= adj::::I{閉じている}
= adj::::I{閉鎖されている}
comparison
(n,0)
= nous:::STUDY: {比較}
compete
(v,0000)
= ii1::::X{競争する}
composer
(n,0)
= nous:::ARTIST: {作曲家}
concentrate
(v,0000)
= ii1::::X{集中する}
= it1::::I{集中させる} [ON]{を}
desk
(n,0)
= nous:::FURNITURE: {机}
detect
(v,0000)
= it1::::X{検出する} [ON]{を}
= it1::::I{見つける} [ON]{を}
distinguish
(v,0000)
= it1::::X{区別する} [ON]{を}
distribute
(v,0000)
= it1::::X{分配する} [ON]{を}
= it1::::X{配布する} [ON]{を}
= it1:::TECHNICAL:X{配布する} [ON]{を}
division
(n,0)
= nous:::ORGANIZATION: {部門}
= nous:::ARMY: {師団}
= nous:::ACTION: {分割}
= nous:::NUMBER,NUMERAL: {割り算}
downtown
(n,0)
= nous:::DISTRICT: {繁華街}
= nous:::DISTRICT: {中心街}
(adv)
=@av1:::: {繁華街へ}
elect
(v,0000)
= it1::::B{選ぶ} [ON]{を}
= it1::::X{選出する} [ON]{を}
enforce
(v,0000)
= it1::::X{施行する} [ON]{を}
= it1::::X{強制する} [ON]{を}
evil
(a)
= adj::::V{邪悪な}
(n)
=@nouc:::IDEA: {悪}
existing
(a)
= adj::::O{既存の}
expand
(v,0000)
= it1::::X{拡大する} [ON]{を}
= it1::::I{広げる} [ON]{を}
= it1:::TECHNICAL:X{展開する} [ON]{を}
fair
(a,00)
= adj::::V{公平な}
(n,0)
=@nous:::CEREMONY: {博覧会}
fixed
(a)
= adj::::I{固定している}
gone
(a)
= adj::::I{なくなっている}
grade
(n,0)
= nous:::RANK: {等級}
= nous:::QUANTITY: {成績}
= nous:::ORGANIZATION: {学年}
grin
(v,9909,grinned,grinned,grinning)
= ii1::::W{にやりと笑う}
(n,0)
=@nous:::ACTION: {にやにや笑い}
host
(n,0)
= nous:::HUMAN: {主人}
= nous:::HUMAN: {主催者}
= nous:::COMPUTER,TECHNICAL: {ホスト}
(v,0000)
=@it1::::X{主催する} [ON]{を}
induce
(v,0000)
= it1::::X{誘発する} [ON]{を}
= it1::::X{説得する} [ON]{を}
integration
(n)
= nouc:::ACTION: {統合}
interview
(n,0)
= nous:::SPEECH,TOPICAL: {面接}
= nous:::SPEECH,TOPICAL: {インタビュー}
(v,0000)
=@it1::::X{面接する} [ON]{を}
investigation
(n,0)
= nous:::STUDY: {調査}
= nous:::ACTION: {捜査}
jerk
(v,0000)
= it1::::K{ぐいと引く} [ON]{を}
(n,0)
=@nous:::MOTION: {急な動き}
joy
(n,0)
= nouc:::EMOTION,DIRECTED: {喜び}
largely
(adv)
= av1:::: {主に}
= av1:::: {大部分は}
living
(a)
= adj::::I{生きている}
(n)
=@nouc:::ACTION: {生活}
minimal
(a)
= adj::::O{最小の}
owner
(n,0)
= nous:::HUMAN: {所有者}
= nous:::HUMAN: {持ち主}
pile
(n,0)
= nous:::OBJECT: {山}
= nous:::OBJECT: {積み重ね}
(v,0000)
=@it1::::I{積み重ねる} [ON]{を}
player
(n,0)
= nous:::ATHLETE: {選手}
= nous:::ARTIST: {演奏者}
= nous:::MACHINE,TECHNICAL: {プレーヤー}
resemble
(v,0000)
= it1:R:::I{似る} [ON]{に}
scientific
(a)
= adj::::V{科学的な}
= adj::::O{科学の}
shear
(v,0000)
= it1::::R{刈る} [ON]{を}
(n,0)
=@nous:::QUANTITY: {せん断}
signal
(n,0)
= nous:::SIGN: {信号}
= nous:::THING: {合図}
= nous:::SIGN,TECHNICAL: {シグナル}
(v,9909,signalled,signalled,signalling)
=@it1::::X{合図する} [ON]{を}
softly
(adv)
= av1:::: {そっと}
= av1:::: {静かに}
staff
(n,0)
= nouc:::LABORER: {職員}
= nouc:::LABORER: {スタッフ}
stir
(v,9909,stirred,stirred,stirring)
= it1::::I{かき混ぜる} [ON]{を}
suggestion
(n,0)
= nous:::PLAN: {提案}
sympathetic
(a)
= adj::::V{同情的な}
threat
(n,0)
= nous:::ACTION: {脅威}
= nous:::SPEECH,TOPICAL: {脅迫}
uniform
(n,0)
= nous:::GARMENT: {制服}
(a)
=@adj::::V{一様な}
unity
(n,0)
= nouc:::CONDITION: {統一}
= nouc:::CONDITION: {調和}
weigh
(v,0000)
= it1::::R{重さを量る} [ON]{の}
= it1::::R{重さがある} [ON<MEASURE>]{の}
= ii1::::R{重さがある}
wood
(n)
= nouc:::WOOD: {木材}
= nous:::LAND: {森}
advantage
(n,0)
= nous:::CONDITION,AGAINST_OTHER: {利点}
= nous:::CONDITION,AGAINST_OTHER: {有利}
analyze
(v,0000)
= it1::::X{分析する} [ON]{を}
anti
(a)
= adj::::O{反対の}
anticipate
(v,0000)
= it1::::X{予想する} [ON]{を}
= it1::::X{期待する} [ON]{を}
association
(n,0)
= nous:::ASSOCIATION: {協会}
= nous:::RELATION: {関連}
= nous:::RELATION,TECHNICAL,EVERYDAY: {関連付け}
background
(n,0)
= nous:::POSITION: {背景}
= nous:::POSITION: {経歴}
= nous:::POSITION,TECHNICAL: {バックグラウンド}
baseball
(n,0)
= nouc:::SPORT: {野球}
bow
(v,0000)
= ii1::::X{おじぎする}
(n,0)
=@nous:::WEAPON: {弓}
closely
(adv)
= av1:::: {密接に}
= av1:::: {綿密に}
coach
(n,0)
= nous:::EDUCATOR: {コーチ}
= nous:::TRAIN: {客車}
condemn
(v,0000)
= it1::::X{非難する} [ON]{を}
= it1::::X{宣告する} [ON]{を}
conjugate
(v,0000)
= it1::::I{活用させる} [ON]{を}
(a)
=@adj::::O{共役の}
consult
(v,0000)
= it1::::X{相談する} [ON]{を}
= it1::::I{調べる} [ON]{を}
= it1:::READER:X{参照する} [ON<DOCUMENT,BOOK,MESSAGE,INFORMATION,SOFTWARE,WORK,OPTION>]{を}
critical
(a)
= adj::::V{批判的な}
= adj::::V{重大な}
dangerous
(a)
= adj::::V{危険な}
daughter
(n,0)
= nous:::OFFSPRING: {娘}
despair
(n)
= nouc:::EMOTION,DIRECTED: {絶望}
(v,0000)
=@ii1::::X{絶望する}
distinction
(n,0)
= nous:::RELATION: {区別}
= nous:::RELATION: {差異}
= nouc:::RIGHT: {名誉}
economy
(n,0)
= nous:::ORGANIZATION: {経済}
= nouc:::ACTION: {節約}
entitle
(v,0000)
= it1::::I{資格を与える} [ON]{を}
expenditure
(n,0)
= nous:::FUNDS,AMOUNT: {支出}
expert
(n,0)
= nous:::OCCUPATION: {専門家}
(a)
=@adj::::I{熟練している}
fairly
(adv)
= av1:::: {かなり}
= av1:::: {公平に}
flux
(n,0)
= nous:::EVENT: {流れ}
= nous:::EVENT: {流動}
focus
(n,0)
= nous:::POSITION: {焦点}
(v,0000)
=@ii1::::X{集中する}
gradually
(adv)
= av1:::: {徐々に}
grasp
(v,0000)
= it1::::M{つかむ} [ON]{を}
= it1::::X{理解する} [ON]{を}
greatly
(adv)
= av1:::: {大いに}
hen
(n,0)
= nous:::BIRD: {めんどり}
holder
(n,0)
= nous:::HUMAN: {所有者}
= nous:::CONTAINER: {入れ物}
huge
(a,00)
= adj::::V{巨大な}
ice
(n,0)
= nouc:::MATERIAL: {氷}
impose
(v,0000)
= it1::::S{課す} [ON]{を}
= it1::::I{押しつける} [ON]{を}
impress
(v,0000)
= it1::::I{感銘を与える} [ON]{を}
independence
(n)
= nouc:::CONDITION: {独立}
jury
(n,0)
= nous:::GOVERNMENT: {陪審}
justice
(n,0)
= nouc:::LAW: {正義}
= nouc:::LAW: {司法}
leader
(n,0)
= nous:::LEADER: {指導者}
= nous:::LEADER: {リーダー}
majority
(n,0)
= nous:::PORTION: {大多数}
= nous:::PORTION: {過半数}
mud
(n)
= nouc:::EARTH: {泥}
neighbor
(n,0)
= nous:::ACQUAINTANCE: {隣人}
= nous:::ACQUAINTANCE: {近所の人}
novel
(n,0)
= nous:::BOOK,TOPICAL: {小説}
(a)
=@adj::::A{新しい}
occasional
(a)
= adj::::O{時々の}
papa
(n,0)
= nous:::PARENT: {パパ}
pick
(v,0000)
= it1::::B{選ぶ} [ON]{を}
= it1::::M{摘む} [ON<PLANT,FRUIT>]{を}
potential
(n,0)
= nouc:::CHANCE: {可能性}
= nouc:::ABILITY: {潜在力}
(a)
=@adj::::V{潜在的な}
powerful
(a)
= adj::::V{強力な}
practical
(a)
= adj::::V{実際的な}
= adj::::V{実用的な}
pray
(v,0000)
= ii1::::R{祈る}
protein
(n,0)
= nous:::CHEMICAL: {たんぱく質}
pure
(a,00)
= adj::::V{純粋な}
rebel
(n,0)
= nous:::HUMAN: {反逆者}
(v,9909,rebelled,rebelled,rebelling)
=@ii1::::X{反抗する}
recreation
(n,0)
= nouc:::PLAY: {娯楽}
= nouc:::PLAY: {レクリエーション}
rough
(a,00)
= adj::::A{粗い}
= adj::::V{乱暴な}
= adj::::O{おおよその}
security
(n,0)
= nouc:::CONDITION: {安全}
= nouc:::CONDITION,TECHNICAL: {セキュリティ}
= nous:::ORGANIZATION: {警備}
sequence
(n,0)
= nous:::THING: {連続}
= nous:::THING: {順序}
session
(n,0)
= nous:::MEETING,TOPICAL: {会期}
= nous:::MEETING,TOPICAL: {集まり}
= nous:::MEETING,TECHNICAL,TOPICAL: {セッション}
shade
(n,0)
= nous:::OBJECT: {日陰}
= nous:::COLOR: {色合い}
snake
(n,0)
= nous:::REPTILE: {蛇}
snap
(v,9909,snapped,snapped,snapping)
= it1::::R{ぽきっと折る} [ON]{を}
= ii1::::R{ぱちんと鳴る}
somehow
(adv)
= av1:::: {どうにかして}
= av1:::: {なぜか}
stuff
(n)
= nouc:::OBJECT: {物}
= nouc:::MATERIAL: {材料}
(v,0000)
=@it1::::I{詰める} [ON]{を}
substantial
(a)
= adj::::V{相当な}
= adj::::V{実質的な}
sufficiently
(adv)
= av1:::: {十分に}
superior
(a)
= adj::::I{優れている}
= adj::::O{上位の}
surround
(v,0000)
= it1::::M{囲む} [ON]{を}
ultimate
(a)
= adj::::O{究極の}
= adj::::V{最終的な}
undergo
(v,9900,underwent,undergone)
= it1::::X{経験する} [ON]{を}
= it1::::I{受ける} [ON]{を}
# used as an adjective (a used car) is the rarer reading: "is used to build"
# is the passive of use with its purpose.
used
(a)
=%adj::::O{中古の}
useful
(a)
= adj::::T{役に立つ}
= adj::::V{有用な}
valuable
(a)
= adj::::V{貴重な}
= adj::::R{価値のある}
Virginia
(n)
= nams:::AREA: {バージニア}
willing
(a)
= adj::::X{喜んで……する}
accuse
(v,0000)
= it1::::X{告発する} [ON]{を}
= it1::::X{非難する} [ON]{を}
adequate
(a)
= adj::::V{十分な}
= adj::::V{適切な}
annual
(a)
= adj::::O{毎年の}
= adj::::O{年一回の}
apparatus
(n,9,apparatus)
= nous:::MACHINE: {装置}
= nous:::MACHINE: {器具}
April
(n,0)
= nous:::MONTH: {4月}
attain
(v,0000)
= it1::::X{達成する} [ON]{を}
= it1::::X{到達する} [ON]{に}
barn
(n,0)
= nous:::BUILDING: {納屋}
bastard
(n,0)
= nous:::HUMAN: {野郎}
bedroom
(n,0)
= nous:::ROOM: {寝室}
behave
(v,0000)
= ii1::::W{振る舞う}
brief
(a,00)
= adj::::A{短い}
= adj::::V{簡潔な}
camera
(n,0)
= nous:::APPLIANCE: {カメラ}
capital
(n,0)
= nous:::CITY: {首都}
= nouc:::FUNDS: {資本}
= nous:::WORD: {大文字}
careful
(a)
= adj::::A{注意深い}
cheek
(n,0)
= nous:::HEAD_PART: {ほお}
cite
(v,0000)
= it1::::X{引用する} [ON]{を}
combat
(n)
= nouc:::FIGHT: {戦闘}
(v,9909,combatted,combatted,combatting)
=@it1::::W{戦う} [ON]{と}
confidence
(n,0)
= nouc:::ATTITUDE,DIRECTED: {自信}
= nouc:::ATTITUDE,DIRECTED: {信頼}
conviction
(n,0)
= nous:::IDEA: {確信}
= nous:::LAW: {有罪判決}
corpse
(n,0)
= nous:::BODY: {死体}
decline
(v,0000)
= it1::::R{断る} [ON]{を}
= ii1:::AMOUNT_CHANGE:I{衰える}
(n,0)
=@nous:::CHANGE: {衰退}
discovery
(n,0)
= nous:::EVENT: {発見}
drama
(n,0)
= nous:::FILM: {劇}
= nous:::FILM: {ドラマ}
eager
(a)
= adj::::V{熱心な}
environment
(n,0)
= nous:::CONDITION: {環境}
financial
(a)
= adj::::O{財政の}
= adj::::O{金融の}
garden
(n,0)
= nous:::GROUNDS: {庭}
= nous:::GROUNDS: {庭園}
gold
(n,0)
= nouc:::METAL: {金}
govern
(v,0000)
= it1::::I{治める} [ON]{を}
= it1::::X{統治する} [ON]{を}
grim
(a,99,grimmer,grimmest)
= adj::::A{厳しい}
= adj::::A{恐ろしい}
ideal
(n,0)
= nous:::IDEA: {理想}
(a)
=@adj::::V{理想的な}
identity
(n,0)
= nouc:::ABSTRACT: {身元}
= nouc:::ABSTRACT: {同一性}
immediate
(a)
= adj::::O{即座の}
= adj:::TECHNICAL:O{直接の}
initial
(a)
= adj::::O{最初の}
(n,0)
=@nous:::WORD: {頭文字}
instance
(n,0)
= nous:::IDEA: {例}
= nous:::CIRCUMSTANCE: {場合}
= nous:::SOFTWARE,TECHNICAL: {インスタンス}
interrupt
(v,0000)
= it1::::X{邪魔する} [ON<ANIMATE>]{を}
= it1::::X{中断する} [ON]{を}
(n,0)
=@nous:::ACTION: {中断}
=@nous:::SIGN,TECHNICAL: {割り込み}
label
(n,0)
= nous:::SIGN: {ラベル}
(v,9909,labelled,labelled,labelling)
=@it1::::R{ラベルを貼る} [ON]{を}
leadership
(n)
= nouc:::ACTION: {指導力}
= nouc:::ACTION: {指導}
loan
(n,0)
= nous:::FUNDS: {貸付}
= nous:::FUNDS: {ローン}
(v,0000)
=@it2::::S{貸す} [QN]{に}[ON]{を}
negative
(a)
= adj::::V{否定的な}
= adj::::O{負の}
= adj:::TECHNICAL:O{負の}
northern
(a)
= adj::::O{北の}
November
(n,0)
= nous:::MONTH: {11月}
organic
(a)
= adj::::O{有機の}
pa
(n,0)
= nous:::PARENT: {パパ}
parallel
(a)
= adj::::V{平行な}
(n,0)
=@nous:::RELATION: {類似}
planet
(n,0)
= nous:::SPACE: {惑星}
powder
(n,0)
= nous:::MATERIAL: {粉}
pretend
(v,0000)
= it1::::X{ふりをする} [ON]{を}
prior
(a)
= adj::::O{前の}
= adj::::X{優先する}
prominent
(a)
= adj::::T{目立つ}
= adj::::V{著名な}
properly
(adv)
= av1:::: {適切に}
= av1:::: {きちんと}
quantity
(n,0)
= nous:::QUANTITY: {量}
classifier
(n,0)
= nous:::WORD: {助数詞}
= nous:::SOFTWARE,TECHNICAL: {分類器}
offending
(a)
= adj::::O{問題の}
straightforward
(a)
= adj::::V{簡単な}
= adj::::V{率直な} [SN<HUMAN>]
= adj::::V{まっすぐな} [SN<MOTION>]
advertisement
(n,0)
= nous:::LANGUAGE: {広告}
= nous:::MESSAGE,TECHNICAL: {通知}
resource
(n,0)
= nous:::QUANTITY: {資源}
= nous:::FUNDS: {資産}
= nous:::QUANTITY,TECHNICAL: {リソース}
shut
(v,9909,shut,shut,shutting)
= it1::::I{閉める} [ON]{を}
= it1::::I{閉じる} [ON<BOOK,DOCUMENT,SOFTWARE,HEAD_PART>]{を}
skin
(n,0)
= nous:::TISSUE: {肌}
= nous:::TISSUE: {皮膚}
slight
(a,00)
= adj::::V{わずかな}
steel
(n,0)
= nouc:::METAL: {鋼鉄}
stumble
(v,0000)
= ii1::::K{つまずく}
substance
(n,0)
= nous:::MATTER: {物質}
= nouc:::IDEA: {内容}
suburban
(a)
= adj::::O{郊外の}
supplement
(n,0)
= nous:::THING: {補足}
= nous:::OBJECT: {付録}
(v,0000)
=@it1::::W{補う} [ON]{を}
swallow
(v,0000)
= it1::::M{飲み込む} [ON]{を}
(n,0)
=@nous:::BIRD: {つばめ}
swell
(v,0900,swollen)
= ii1::::I{はれる}
= ii1::::M{ふくらむ}
tendency
(n,0)
= nous:::CONDITION,INFINITIVAL: {傾向}
tool
(n,0)
= nous:::TOOL: {道具}
= nous:::TOOL,TECHNICAL: {ツール}
trail
(n,0)
= nous:::ROUTE: {小道}
= nous:::LOCATION: {跡}
(v,0000)
=@it1::::X{追跡する} [ON]{を}
tsunami
(n,0)
= nous:::DISASTER: {津波}
unique
(a)
= adj::::O{唯一の}
= adj::::V{独特な}
= adj:::TECHNICAL:O{一意の}
unknown
(a)
= adj::::O{未知の}
= adj::::A{知られていない}
virtually
(adv)
= av1:::: {事実上}
warning
(n,0)
= nous:::SPEECH,TOPICAL: {警告}
writing
(n,0)
=$nouc:::ACTION: {書くこと}
=$nouc:::WORK: {著作}
admire
(v,0000)
= it1::::X{称賛する} [ON]{を}
= it1::::X{感心する} [ON]{を}
alternative
(n,0)
= nous:::METHOD: {代案}
= nous:::METHOD: {選択肢}
(a)
=@adj::::O{代わりの}
appoint
(v,0000)
= it1::::X{任命する} [ON]{を}
article
(n,0)
= nous:::DOCUMENT,TOPICAL: {記事}
= nous:::OBJECT: {品物}
= nous:::WORD: {冠詞}
artistic
(a)
= adj::::V{芸術的な}
bat
(n,0)
= nous:::TOOL: {バット}
= nous:::SMALL_ANIMAL: {こうもり}
bench
(n,0)
= nous:::SEAT: {ベンチ}
bind
(v,9900,bound,bound)
= it1::::R{縛る} [ON]{を}
= it1:::TECHNICAL:X{バインドする} [ON]{を}
borrow
(v,0000)
= it1::::I{借りる} [ON]{を}
c
(n,0)
= nous:::WORD: {シー}
chain
(n,0)
= nous:::OBJECT: {鎖}
= nous:::COMPANY: {チェーン}
= nous:::FIGURE,TECHNICAL: {チェーン}
Christ
(n)
= nams:::HUMAN: {キリスト}
coast
(n,0)
= nous:::LAND: {海岸}
= nous:::LAND: {沿岸}
combination
(n,0)
= nous:::RELATION: {組み合わせ}
complement
(n,0)
= nous:::THING: {補完物}
= nous:::THING: {補語}
(v,0000)
=@it1::::W{補う} [ON]{を}
conflict
(n,0)
= nous:::WAR: {紛争}
= nous:::EVENT: {対立}
= nous:::EVENT,TECHNICAL,EVERYDAY: {競合}
(v,0000)
=@ii1::::X{対立する}
confusion
(n,0)
= nouc:::CONDITION: {混乱}
consciousness
(n,0)
= nouc:::CONDITION: {意識}
contemplate
(v,0000)
= it1::::X{熟考する} [ON]{を}
continually
(adv)
= av1:::LASTING: {絶えず}
contribution
(n,0)
= nous:::HELP,DIRECTED: {貢献}
= nous:::HELP,DIRECTED: {寄付}
copy
(n,0)
= nous:::DOCUMENT,TOPICAL: {写し}
= nous:::BOOK,TOPICAL: {部}
= nous:::DOCUMENT,TECHNICAL,TOPICAL: {コピー}
(v,0000)
=@it1::::S{写す} [ON]{を}
=@it1::::X{コピーする} [ON]{を}
cow
(n,0)
= nous:::BEAST: {雌牛}
= nous:::BEAST: {牛}
cure
(v,0000)
= it1::::S{治す} [ON]{を}
(n,0)
=@nous:::TREATMENT: {治療法}
decrease
(v,0000)
= ii1:::AMOUNT_CHANGE:X{減少する}
(n,0)
=@nous:::CHANGE: {減少}
definition
(n,0)
= nous:::MESSAGE,TOPICAL: {定義}
delay
(v,0000)
= it1::::I{遅らせる} [ON]{を}
(n,0)
=@nous:::PERIOD: {遅れ}
democratic
(a)
= adj::::V{民主的な}
= adj::::O{民主主義の}
devil
(n,0)
= nous:::HUMAN: {悪魔}
dominate
(v,0000)
= it1::::X{支配する} [ON]{を}
dull
(a,00)
= adj::::V{退屈な}
= adj::::A{鈍い}
efficiency
(n,0)
= nouc:::RATIO: {効率}
establishment
(n,0)
= nous:::FACILITY: {施設}
= nous:::ORGANIZATION: {組織}
= nouc:::ACTION: {設立}
extensive
(a)
= adj::::V{広範囲な}
famous
(a)
= adj::::V{有名な}
float
(v,0000)
= ii1::::B{浮かぶ}
flood
(n,0)
= nous:::DISASTER: {洪水}
(v,0000)
=@it1::::I{氾濫させる} [ON]{を}
formation
(n,0)
= nous:::ACTION: {形成}
= nous:::ABSTRACT: {構成}
generation
(n,0)
= nous:::PERIOD: {世代}
= nouc:::ACTION: {発生}
= nouc:::ACTION,TECHNICAL: {生成}
health
(n)
= nouc:::CONDITION: {健康}
identical
(a)
= adj::::O{同一の}
imitation
(n,0)
= nous:::ACTION: {模倣}
= nous:::OBJECT: {偽物}
impression
(n,0)
= nous:::OPINION,TOPICAL: {印象}
iron
(n,0)
= nouc:::METAL: {鉄}
= nous:::APPLIANCE: {アイロン}
(v,1101)
=@it1::::I{アイロンをかける} [ON]{に}
king
(n,0)
= nous:::LEADER: {王}
= nous:::LEADER: {国王}
legal
(a)
= adj::::O{法律の}
= adj::::V{合法的な}
mexican
(a)
= adj::::O{メキシコの}
= adj::::O{メキシコ人の} [SN<HUMAN>]
(n,0)
=@nous:::CITIZEN: {メキシコ人}
needed
(a)
= adj::::V{必要な}
neglect
(v,0000)
= it1::::R{怠る} [ON]{を}
= it1::::X{無視する} [ON]{を}
(n)
=@nouc:::ACTION: {怠慢}
nest
(n,0)
= nous:::BUILDING: {巣}
(v,0000)
=@ii1::::R{巣を作る}
=@ii1:::TECHNICAL:X{ネストする}
=@it1:::TECHNICAL:X{ネストする} [ON]{を}
nesting
(n)
= nouc:::ACTION: {巣作り}
= nouc:::RELATION,TECHNICAL: {ネスト}
overall
(a)
= adj::::O{全体の}
(adv)
=@av1:::: {全体として}
pack
(v,0000)
= it1::::I{詰める} [ON]{を}
(n,0)
=@nous:::OBJECT: {包み}
=@nous:::OBJECT,TECHNICAL: {パック}
path
(n,0)
= nous:::ROUTE: {小道}
= nous:::ROUTE: {進路}
= nous:::ROUTE,TECHNICAL: {パス}
perfect
(a)
= adj::::V{完全な}
= adj::::V{完璧な}
philosophy
(n,0)
= nous:::FIELD: {哲学}
plenty
(n)
= nouc:::QUANTITY: {たくさん}
= nouc:::QUANTITY: {豊富}
porch
(n,0)
= nous:::FIXTURE: {玄関}
= nous:::FIXTURE: {ポーチ}
preparation
(n,0)
= nouc:::ACTION: {準備}
= nous:::MEDICINE: {調合剤}
queen
(n,0)
= nous:::LEADER: {女王}
rapid
(a)
= adj::::A{速い}
= adj::::V{急速な}
ratio
(n,0)
= nous:::RATIO: {比率}
= nous:::RATIO: {割合}
representation
(n,0)
= nouc:::ACTION: {表現}
= nouc:::ACTION: {代表}
responsibility
(n,0)
= nous:::ACTION: {責任}
satisfactory
(a)
= adj::::V{満足な}
scan
(v,9909,scanned,scanned,scanning)
= it1::::X{走査する} [ON]{を}
= it1::::S{目を通す} [ON]{を}
seriously
(adv)
= av1:::: {真剣に}
= av1:::: {ひどく}
sex
(n,0)
= nouc:::ACTION: {性}
= nouc:::ACTION: {セックス}
= nous:::KIND: {性別}
similarly
(adv)
= av1:::: {同様に}
spare
(a,00)
= adj::::O{予備の}
(v,0000)
=@it1::::K{割く} [ON]{を}
=@it1::::X{容赦する} [ON]{を}
split
(v,9909,split,split,splitting)
= it1::::X{分割する} [ON]{を}
= it1::::R{割る} [ON]{を}
= ii1::::I{割れる}
(n,0)
=@nous:::CHANGE: {分裂}
=@nous:::CHANGE,TECHNICAL,EVERYDAY: {分割}
# The plural of the noun; the import reads it as the gymnast's splits (股割り).
splits
(n,p)
=+noup:::CHANGE: {分裂}
=+noup:::CHANGE,TECHNICAL,EVERYDAY: {分割}
status
(n,0)
= nouc:::RANK: {地位}
= nouc:::CONDITION: {状態}
# Word senses in real text: the status of a file, a program, a machine or a
# job is its 状態; a person's or a group's stays 地位.
= nouc:::CONDITION: {状態} [P(of)N<DOCUMENT,SOFTWARE,MACHINE,COMPUTER,METHOD,JOB>]
= nouc:::CONDITION,TECHNICAL: {ステータス}
survey
(n,0)
= nous:::STUDY: {調査}
(v,0000)
=@it1::::X{調査する} [ON]{を}
=@it1::::S{見渡す} [ON]{を}
sympathy
(n,0)
= nouc:::EMOTION,DIRECTED: {同情}
= nouc:::EMOTION,DIRECTED: {共感}
tip
(n,0)
= nous:::POSITION: {先端}
= nous:::FUNDS: {チップ}
= nous:::OPINION,TOPICAL: {助言}
= nous:::OPINION,TECHNICAL: {ヒント}
truck
(n,0)
= nous:::CAR: {トラック}
truly
(adv)
= av1:::: {本当に}
universal
(a)
= adj::::V{普遍的な}
= adj::::O{全体の}
values
(n,9,values)
= nous:::BELIEF: {価値観}
= nous:::NUMERAL,TECHNICAL,EVERYDAY: {値}
velocity
(n,0)
= nous:::RATIO: {速度}
weak
(a,00)
= adj::::A{弱い}
= adj::::A{薄い} [SN<DRINK,COLOR>]
weather
(n,0)
= nouc:::WEATHER: {天気}
= nouc:::WEATHER: {天候}
whip
(n,0)
= nous:::TOOL: {むち}
(v,9909,whipped,whipped,whipping)
=@it1::::T{むちで打つ} [ON]{を}
withdraw
(v,9900,withdrew,withdrawn)
= it1::::S{引き出す} [ON]{を}
= it1::::X{撤回する} [ON]{を}
= ii1::::X{撤退する}
wounded
(a)
= adj::::I{負傷している}
alert
(a)
= adj::::A{油断のない}
= adj::::I{警戒している}
(n,0)
=@nous:::ACTION: {警報}
arrow
(n,0)
= nous:::WEAPON: {矢}
= nous:::SIGN: {矢印}
bee
(n,0)
= nous:::INSECT: {蜂}
bet
(v,9909,bet,bet,betting)
= it1::::I{賭ける} [ON]{を}
(n,0)
=@nous:::ACTION: {賭け}
category
(n,0)
= nous:::KIND: {範疇}
= nous:::KIND: {カテゴリー}
chemical
(a)
= adj::::O{化学の}
(n,0)
=@nous:::CHEMICAL: {化学薬品}
clutch
(v,0000)
= it1::::M{つかむ} [ON]{を}
(n,0)
=@nous:::MACHINE: {クラッチ}
collapse
(v,0000)
= ii1::::X{崩壊する}
= ii1::::I{倒れる}
= it1:::TECHNICAL:M{折りたたむ} [ON]{を}
(n,0)
=@nous:::EVENT: {崩壊}
comedy
(n,0)
= nous:::FILM: {喜劇}
concede
(v,0000)
= it1::::I{認める} [ON]{を}
connect
(v,0000)
= it1:::RESULTING:G{つなぐ} [ON]{を}
= it1:::RESULTING:X{接続する} [ON<MACHINE,SOFTWARE,OBJECT>]{を}
continuous
(a)
= adj::::V{連続的な}
conversation
(n,0)
= nous:::SPEECH,TOPICAL: {会話}
cooperate
(v,0000)
= ii1::::X{協力する}
cop
(n,0)
= nous:::OFFICIAL: {警官}
crime
(n,0)
= nous:::ACTION: {犯罪}
cultural
(a)
= adj::::V{文化的な}
depart
(v,0000)
= ii1::::X{出発する}
doctrine
(n,0)
= nous:::BELIEF: {教義}
= nous:::BELIEF: {主義}
east
(n)
= nouc:::DIRECTION: {東}
(a)
=@adj::::O{東の}
egg
(n,0)
= nous:::FOOD: {卵}
elaborate
(a)
= adj::::V{精巧な}
(v,0000)
=@ii1::::I{詳しく述べる}
eventually
(adv)
= av1:::: {結局}
= av1:::: {ついに}
excitement
(n,0)
= nouc:::EMOTION,DIRECTED: {興奮}
exert
(v,0000)
= it1::::X{発揮する} [ON]{を}
explore
(v,0000)
= it1::::X{探検する} [ON]{を}
= it1::::X{探究する} [ON]{を}
= it1:::TECHNICAL:I{調べる} [ON]{を}
finding
(n,0)
= nous:::INFORMATION,TOPICAL: {発見}
= nous:::INFORMATION,TOPICAL: {調査結果}
fist
(n,0)
= nous:::LIMB: {こぶし}
flesh
(n,0)
= nouc:::TISSUE: {肉}
fog
(n,0)
= nouc:::WEATHER: {霧}
gay
(a,00)
= adj::::O{同性愛の}
= adj::::V{陽気な}
glow
(v,0000)
= ii1::::K{輝く}
(n,0)
=@nous:::ENERGY: {輝き}
greet
(v,0000)
= it1::::X{挨拶する} [ON]{を}
= it1::::I{迎える} [ON]{を}
historian
(n,0)
= nous:::SCIENTIST: {歴史家}
identification
(n)
= nouc:::ACTION: {身元確認}
= nouc:::ACTION: {識別}
injury
(n,0)
= nous:::ILLNESS: {けが}
= nous:::ILLNESS: {負傷}
inspire
(v,0000)
= it1::::I{奮い立たせる} [ON]{を}
= it1::::I{着想を与える} [ON]{を}
intense
(a)
= adj::::A{激しい}
= adj::::V{強烈な}
knock
(v,0000)
= ii1::::X{ノックする}
= it1::::T{打つ} [ON]{を}
l
(n,0)
= nous:::WORD: {エル}
leaf
(n,9,leaves)
= nous:::PLANT: {葉}
lick
(v,0000)
= it1::::R{なめる} [ON]{を}
located
(a)
= adj::::I{位置している}
manufacturer
(n,0)
= nous:::COMPANY: {製造業者}
= nous:::COMPANY: {メーカー}
meal
(n,0)
= nous:::MEAL: {食事}
mood
(n,0)
= nous:::FEELING: {気分}
normally
(adv)
= av1:::FREQUENCY: {普通は}
= av1:::FREQUENCY,TECHNICAL: {通常は}
observer
(n,0)
= nous:::HUMAN: {観察者}
= nous:::HUMAN: {オブザーバー}
oxidation
(n)
= nouc:::ACTION: {酸化}
Paris
(n)
= nams:::CITY: {パリ}
persist
(v,0000)
= ii1::::X{固執する}
= ii1::::K{続く}
phone
(n,0)
= nous:::PHONE: {電話}
(v,0000)
=@it1::::X{電話する} [ON]{に}
plunge
(v,0000)
= ii1::::M{飛び込む}
= ii1::::M{突っ込む}
profound
(a)
= adj::::A{深い}
= adj::::V{深遠な}
qualify
(v,0000)
= ii1::::I{資格を得る}
recognition
(n)
= nouc:::ACTION: {認識}
= nouc:::ACTION: {承認}
reduction
(n,0)
= nous:::ACTION: {削減}
= nous:::ACTION: {減少}
reflection
(n,0)
= nous:::IDEA: {反省}
= nous:::IDEA: {熟考}
= nouc:::ENERGY: {反射}
= nouc:::THING: {反映}
relieve
(v,0000)
= it1::::I{和らげる} [ON]{を}
= it1::::I{安心させる} [ON]{を}
representative
(n,0)
= nous:::HUMAN: {代表者}
(a)
=@adj::::V{代表的な}
resolution
(n,0)
= nous:::IDEA: {決議}
= nous:::IDEA: {決心}
= nouc:::QUANTITY: {解像度}
restrict
(v,0000)
= it1::::X{制限する} [ON]{を}
reverse
(v,0000)
= it1::::X{逆にする} [ON]{を}
(a)
=@adj::::O{逆の}
rub
(v,9909,rubbed,rubbed,rubbing)
= it1::::X{こする} [ON]{を}
salesman
(n,9,salesmen)
= nous:::MERCHANT: {販売員}
= nous:::MERCHANT: {セールスマン}
sensitive
(a)
= adj::::V{敏感な} ([P(to)N]{に})
= adj::::V{繊細な}
shell
(n,0)
= nous:::OBJECT: {殻}
= nous:::OBJECT: {貝殻}
= nous:::WEAPON: {砲弾}
= nous:::SOFTWARE,TECHNICAL: {シェル}
shock
(n,0)
= nous:::EVENT: {衝撃}
= nous:::EVENT: {ショック}
(v,0000)
=@it1::::I{衝撃を与える} [ON]{を}
simultaneously
(adv)
= av1:::: {同時に}
sister
(n,0)
= nous:::SIBLING: {妹}
= nous:::SIBLING: {姉}
sisters
(n,p)
=+noup:::SIBLING: {姉妹}
specialist
(n,0)
= nous:::OCCUPATION: {専門家}
spectrum
(n,0)
= nous:::QUANTITY: {スペクトル}
= nous:::QUANTITY: {範囲}
squeeze
(v,0000)
= it1::::R{絞る} [ON]{を}
= it1::::R{握る} [ON]{を}
stimulate
(v,0000)
= it1::::X{刺激する} [ON]{を}
symbol
(n,0)
= nous:::LANGUAGE: {象徴}
= nous:::WORD: {記号}
= nous:::WORD,TECHNICAL: {シンボル}
tight
(a,00)
= adj::::A{きつい}
= adj::::A{堅い}
tongue
(n,0)
= nous:::HEAD_PART: {舌}
= nous:::TONGUE: {言語}
tough
(a,00)
= adj::::V{困難な}
= adj::::V{丈夫な}
= adj::::A{厳しい}
tremble
(v,0000)
= ii1::::I{震える}
trend
(n,0)
= nous:::CONDITION: {傾向}
= nous:::CONDITION: {流行}
weep
(v,9900,wept,wept)
= ii1::::K{泣く}
widely
(adv)
= av1:::: {広く}
worse
(a)
= adj::::A{より悪い}
(adv)
=@av1:::: {より悪く}
worship
(n)
= nouc:::ACTION: {崇拝}
= nouc:::ACTION: {礼拝}
(v,9909,worshipped,worshipped,worshipping)
=@it1::::X{崇拝する} [ON]{を}
atom
(n,0)
= nous:::OBJECT: {原子}
attribute
(n,0)
= nous:::PROPERTY: {属性}
= nous:::PROPERTY: {特質}
(v,0000)
=@it1::::X{せいにする} [ON]{を}
briefly
(adv)
= av1:::: {簡潔に}
= av1:::: {少しの間}
brigade
(n,0)
= nous:::ARMY: {旅団}
capture
(v,0000)
= it1::::I{捕らえる} [ON]{を}
= it1:::TECHNICAL:X{キャプチャする} [ON]{を}
(n,0)
=@nous:::ACTION: {捕獲}
=@nous:::ACTION,TECHNICAL: {キャプチャ}
celebrate
(v,0000)
= it1::::W{祝う} [ON]{を}
comfort
(n)
= nouc:::SENSATION: {快適さ}
= nouc:::EMOTION,DIRECTED: {慰め}
(v,0000)
=@it1::::I{慰める} [ON]{を}
comfortable
(a)
= adj::::V{快適な}
conscience
(n,0)
= nouc:::IDEA: {良心}
conscious
(a)
= adj::::I{意識している}
= adj::::R{意識のある}
considerably
(adv)
= av1:::: {かなり}
contemporary
(a)
= adj::::O{現代の}
= adj::::O{同時代の}
(n,0)
=@nous:::HUMAN: {同時代の人}
convenient
(a)
= adj::::V{便利な}
creature
(n,0)
= nous:::ANIMAL: {生き物}
crew
(n,0)
= nous:::LABORER: {乗組員}
curiosity
(n,0)
= nouc:::ATTITUDE,DIRECTED: {好奇心}
Dallas
(n)
= nams:::CITY: {ダラス}
deeply
(adv)
= av1:::: {深く}
denote
(v,0000)
= it1::::S{示す} [ON]{を}
= it1::::S{表す} [ON]{を}
dislike
(v,0000)
= it1::::W{嫌う} [ON]{を}
(n,0)
=@nous:::ATTITUDE,DIRECTED: {嫌悪}
dismiss
(v,0000)
= it1::::X{解雇する} [ON]{を}
= it1::::I{退ける} [ON]{を}
effluent
(n,0)
= nouc:::LIQUID: {廃水}
entry
(n,0)
= nous:::BOOK,TOPICAL: {項目}
= nous:::ACTION: {入場}
= nous:::ACTION: {参加}
equivalent
(a)
= adj::::O{同等の} ([P(to)N]{と})
(n,0)
=@nous:::THING: {同等物}
everywhere
(adv)
= av1:::: {どこでも}
= av1:::: {いたる所に}
experimental
(a)
= adj::::V{実験的な}
fasten
(v,0000)
= it1::::I{締める} [ON]{を}
= it1::::I{留める} [ON]{を}
fish
(n,9,fish)
= nous:::FISH: {魚}
(v,0000)
=@ii1::::X{釣りをする}
formula
(n,0)
= nous:::METHOD: {公式}
= nous:::METHOD: {方式}
fun
(a)
= adj::::A{楽しい}
(n)
=@nouc:::PLAY: {楽しみ}
=@nouc:::PLAY: {面白さ}
funds
(n,9,funds)
= nous:::FUNDS,AMOUNT: {資金}
furthermore
(adv)
= av1:::: {さらに}
gate
(n,0)
= nous:::FIXTURE: {門}
generate
(v,0000)
= it1::::S{生み出す} [ON]{を}
= it1::::I{発生させる} [ON]{を}
= it1:::TECHNICAL:X{生成する} [ON<INFORMATION,SOFTWARE,PICTURE,NUMERAL,MESSAGE,WORD,SIGN>]{を}
= it1:::TECHNICAL:X{生成する} [ON]{を}
= it1:::TECHNICAL:R{作る} [ON<INFORMATION,DOCUMENT,SOFTWARE,BOOK>]{を}
giant
(n,0)
= nous:::HUMAN: {巨人}
(a)
=@adj::::V{巨大な}
graduate
(n,0)
= nous:::LEARNER: {卒業生}
(v,0000)
=@ii1::::X{卒業する} [P(from)N]{を}
healthy
(a,00)
= adj::::V{健康な}
= adj::::V{健康的な} [SN<FOOD>]
hearing
(n,0)
= nouc:::SENSATION: {聴覚}
= nous:::MEETING,TOPICAL: {聴聞会}
height
(n,0)
= nous:::DIMENSION: {高さ}
= nous:::DIMENSION: {身長}
Holmes
(n)
= nams:::HUMAN: {ホームズ}
horror
(n,0)
= nouc:::EMOTION,DIRECTED: {恐怖}
insert
(v,0000)
= it1::::X{挿入する} [ON]{を}
interval
(n,0)
= nous:::PERIOD: {間隔}
invent
(v,0000)
= it1:::MAKING:X{発明する} [ON]{を}
laboratory
(n,0)
= nous:::FACILITY: {研究所}
= nous:::ROOM: {実験室}
largest
(a)
= adj::::O{最大の}
lost
(a)
= adj::::I{失われている}
= adj::::I{迷っている}
male
(a)
= adj::::O{男性の}
= adj::::O{雄の}
(n,0)
=@nous:::ADULT: {男性}
membership
(n,0)
= nouc:::RELATION: {会員資格}
motive
(n,0)
= nous:::PURPOSE: {動機}
nonspecific
(a)
= adj::::V{非特異的な}
nuclear
(a)
= adj::::O{核の}
= adj::::O{原子力の}
opening
(n,0)
= nous:::MOMENT: {開始}
= nous:::OBJECT: {穴}
owe
(v,0000)
= it1::::I{借りている} [ON]{を}
= it1::::I{負っている} [ON]{を}
pansy
(n,0)
= nous:::FLOWER: {パンジー}
partly
(adv)
= av1:::: {部分的に}
plead
(v,0000)
= ii1::::X{嘆願する}
= ii1::::X{弁論する}
praise
(v,0000)
= it1::::I{ほめる} [ON]{を}
(n)
=@nouc:::SPEECH,TOPICAL: {称賛}
precede
(v,0000)
= it1::::X{先行する} [ON]{を}
professor
(n,0)
= nous:::EDUCATOR: {教授}
pursuant
(a)
= adj::::0{従った}
quack
(v,0000)
= ii1::::K{がーがー鳴く}
(n,0)
=@nous:::MEDIC: {やぶ医者}
readily
(adv)
= av1:::: {容易に}
= av1:::: {快く}
recording
(n,0)
= nous:::SOUND: {録音}
= nous:::SOUND: {録画}
root
(n,0)
= nous:::PLANT: {根}
= nous:::IDEA: {根源}
= nous:::IDEA,TECHNICAL,EVERYDAY: {ルート}
sacrifice
(n,0)
= nous:::ACTION: {犠牲}
(v,0000)
=@it1::::X{犠牲にする} [ON]{を}
safety
(n,0)
= nouc:::CONDITION: {安全}
sail
(v,0000)
= ii1::::X{航海する}
(n,0)
=@nous:::OBJECT: {帆}
scratch
(v,0000)
= it1::::K{ひっかく} [ON]{を}
(n,0)
=@nous:::OBJECT: {ひっかき傷}
sewage
(n)
= nouc:::LIQUID: {下水}
sharply
(adv)
= av1:::: {急激に}
= av1:::: {鋭く}
sir
(n,0)
= nous:::HUMAN: {閣下}
= nous:::HUMAN: {先生}
slave
(n,0)
= nous:::HUMAN: {奴隷}
southerner
(n,0)
= nous:::CITIZEN: {南部の人}
stagger
(v,0000)
= ii1::::K{よろめく}
stall
(n,0)
= nous:::SHOP: {売店}
= nous:::SHOP: {屋台}
(v,0000)
=@ii1::::R{止まる}
star
(n,0)
= nous:::SPACE: {星}
= nous:::ARTIST: {スター}
strive
(v,9900,strove,striven)
= ii1::::X{努力する}
= ii1::::M{励む}
sum
(n,0)
= nous:::NUMERAL,AMOUNT: {合計}
= nous:::FUNDS,AMOUNT: {金額}
tap
(v,9909,tapped,tapped,tapping)
= it1::::K{軽くたたく} [ON]{を}
(n,0)
=@nous:::FIXTURE: {蛇口}
target
(n,0)
= nous:::PURPOSE: {目標}
= nous:::PURPOSE: {標的}
= nous:::PURPOSE,TECHNICAL: {対象}
tension
(n,0)
= nouc:::CONDITION: {緊張}
tiny
(a,00)
= adj::::A{とても小さい}
tsh
(n,0)
= nous:::MEDICINE: {甲状腺刺激ホルモン}
wander
(v,0000)
= ii1::::W{さまよう}
whisky
(n,0)
= nouc:::ALCOHOL: {ウイスキー}
administer
(v,0000)
= it1::::X{管理する} [ON]{を}
= it1::::X{投与する} [ON]{を}
advice
(n)
= nouc:::OPINION,TOPICAL: {助言}
= nouc:::OPINION,TOPICAL: {忠告}
anaconda
(n,0)
= nous:::REPTILE: {アナコンダ}
angry
(a,00)
= adj::::I{怒っている}
awake
(a)
= adj::::I{目が覚めている}
(v,9900,awoke,awoken)
=@ii1::::I{目覚める}
awful
(a)
= adj::::A{ひどい}
= adj::::A{恐ろしい}
based
(a)
= adj::::0{基づいた}
basement
(n,0)
= nous:::ROOM: {地下室}
beauty
(n,0)
= nouc:::PROPERTY: {美しさ}
= nous:::HUMAN: {美人}
beer
(n,0)
= nouc:::ALCOHOL: {ビール}
beg
(v,9909,begged,begged,begging)
= it1:::URGING:M{頼む} [ON]{を}
= it1:::URGING:W{乞う} [ON]{を}
bloom
(v,0000)
= ii1::::K{咲く}
(n,0)
=@nous:::FLOWER: {花}
bottom
(n,0)
= nous:::POSITION: {底}
= nous:::POSITION: {下部}
broken
(a)
= adj::::I{壊れている}
= adj::::I{折れている}
bury
(v,0000)
= it1::::I{埋める} [ON]{を}
= it1::::X{埋葬する} [ON]{を}
clarity
(n)
= nouc:::PROPERTY: {明快さ}
= nouc:::PROPERTY: {透明さ}
coincide
(v,0000)
= ii1::::X{一致する}
= ii1::::R{同時に起こる}
conception
(n,0)
= nous:::IDEA: {概念}
= nous:::PLAN: {構想}
context
(n,0)
= nous:::ABSTRACT: {文脈}
= nous:::ABSTRACT: {状況}
= nous:::ABSTRACT,TECHNICAL: {コンテキスト}
conventional
(a)
= adj::::V{慣習的な}
= adj::::O{従来の}
coordinate
(v,0000)
= it1::::X{調整する} [ON]{を}
(n,0)
=@nous:::NUMBER,NUMERAL: {座標}
correspond
(v,0000)
= ii1::::X{一致する}
= ii1::::X{文通する}
crouch
(v,0000)
= ii1::::M{かがむ}
demonstration
(n,0)
= nous:::ACTION: {実演}
= nous:::ACTION: {デモ}
developed
(a)
= adj::::I{発達している}
= adj::::O{先進の}
dignity
(n,0)
= nouc:::CHARACTER: {尊厳}
= nouc:::CHARACTER: {威厳}
din
(n,0)
= nouc:::SOUND: {騒音}
dozen
(n,0)
= nous:::MEASURE: {ダース}
dramatic
(a)
= adj::::V{劇的な}
drift
(v,0000)
= ii1::::W{漂う}
entrance
(n,0)
= nous:::LOCATION: {入り口}
= nouc:::ACTION: {入場}
evaluate
(v,0000)
= it1::::X{評価する} [ON]{を}
extremely
(adv)
= av1:::: {極端に}
= av1:::: {非常に}
factory
(n,0)
= nous:::FACILITY: {工場}
filter
(n,0)
= nous:::TOOL: {フィルター}
(v,0000)
=@it1::::X{ろ過する} [ON]{を}
=@it1:::TECHNICAL:X{フィルタする} [ON]{を}
firmly
(adv)
= av1:::: {しっかりと}
forever
(adv)
= av1:::: {永遠に}
formal
(a)
= adj::::O{正式の}
= adj::::V{形式的な}
french
(a)
= adj::::O{フランスの}
= adj::::O{フランス人の} [SN<HUMAN>]
(n,0)
=@nous:::CITIZEN: {フランス人}
=@nouc:::TONGUE: {フランス語}
Friday
(n,0)
= nous:::WEEKDAY: {金曜日}
fundamental
(a)
= adj::::V{基本的な}
= adj::::V{根本的な}
Georgia
(n)
= nams:::AREA: {ジョージア}
glue
(n,0)
= nouc:::CHEMICAL: {接着剤}
hatred
(n,0)
= nouc:::EMOTION,DIRECTED: {憎しみ}
honest
(a)
= adj::::V{正直な}
hut
(n,0)
= nous:::DWELLING: {小屋}
hypothalamus
(n,0)
= nous:::ORGAN: {視床下部}
impact
(n,0)
= nous:::EVENT: {衝撃}
= nous:::EVENT: {影響}
improvement
(n,0)
= nous:::CHANGE: {改善}
= nous:::CHANGE: {向上}
instruct
(v,0000)
= it1:::URGING:X{指示する} [ON]{を}
= it1:::URGING:I{教える} [ON]{を}
instruction
(n,0)
= nous:::SPEECH,TOPICAL: {指示}
= nouc:::STUDY: {教育}
= nous:::SOFTWARE,TECHNICAL: {命令}
# The plural as a headword of its own, which the import reads as a manual's
# directions only.
instructions
(n,p)
=+noup:::SPEECH,TOPICAL: {指示}
=+noup:::SOFTWARE,TECHNICAL,EVERYDAY: {命令}
journey
(n,0)
= nous:::TRAVEL: {旅}
= nous:::TRAVEL: {旅行}
liquor
(n,0)
= nouc:::ALCOHOL: {酒}
longer
(a)
= adj::::A{より長い}
(adv)
=@av1:::: {もっと長く}
loose
(a,00)
= adj::::A{ゆるい}
machinery
(n)
= nouc:::MACHINE: {機械類}
# Mostly the participle of mark (marked as deleted: 削除済みとしてマークされた);
# the adjective of a marked change comes after it.
marked
(a)
=$adj::::A{著しい}
=$adj::::0{印のついた}
mate
(n,0)
= nous:::ACQUAINTANCE: {仲間}
= nous:::SPOUSE: {連れ合い}
modify
(v,0000)
= it1::::X{修正する} [ON]{を}
= it1::::X{変更する} [ON]{を}
= it1:::TECHNICAL:X{変更する} [ON]{を}
mountain
(n,0)
= nous:::LAND: {山}
murmur
(v,1101)
= ii1::::K{つぶやく}
(n,0)
=@nous:::VOICE: {ささやき}
musician
(n,0)
= nous:::ARTIST: {音楽家}
mysterious
(a)
= adj::::V{神秘的な}
mystery
(n,0)
= nous:::IDEA: {神秘}
= nous:::IDEA: {謎}
necessity
(n,0)
= nous:::CONDITION: {必要}
= nous:::OBJECT: {必需品}
numerous
(a)
= adj::::O{多数の}
older
(a)
= adj::::A{より古い}
= adj::::O{年上の}
outcome
(n,0)
= nous:::EVENT: {結果}
outline
(n,0)
= nous:::SHAPE: {輪郭}
= nous:::IDEA: {概要}
(v,0000)
=@it1::::X{概説する} [ON]{を}
pitcher
(n,0)
= nous:::ATHLETE: {投手}
= nous:::CONTAINER: {水差し}
plug
(n,0)
= nous:::MACHINE: {プラグ}
= nous:::MACHINE: {栓}
prevail
(v,0000)
= ii1::::X{普及する}
= ii1::::T{勝つ}
prevention
(n)
= nouc:::ACTION: {予防}
= nouc:::ACTION: {防止}
proof
(n,2)
= nous:::INFORMATION,TOPICAL: {証拠}
= nous:::IDEA: {証明}
proposal
(n,0)
= nous:::PLAN: {提案}
quietly
(adv)
= av1:::: {静かに}
radical
(a)
= adj::::V{根本的な}
= adj::::V{急進的な}
regional
(a)
= adj::::O{地域の}
regret
(v,9909,regretted,regretted,regretting)
= it1::::X{後悔する} [ON]{を}
(n,0)
=@nous:::EMOTION,DIRECTED: {後悔}
residential
(a)
= adj::::O{住宅の}
respectively
(adv)
= av1:::: {それぞれ}
routine
(n,0)
= nous:::ACTION: {日課}
= nous:::SOFTWARE,TECHNICAL: {ルーチン}
(a)
=@adj::::0{決まりきった}
seed
(n,0)
= nous:::PLANT: {種}
= nous:::NUMERAL,TECHNICAL,EVERYDAY: {シード}
(v,0000)
=@it1::::K{種をまく} [ON]{に}
=@it1:::TECHNICAL:I{シードを与える} [ON]{に}
September
(n,0)
= nous:::MONTH: {9月}
shop
(n,0)
= nous:::SHOP: {店}
(v,9909,shopped,shopped,shopping)
=@ii1::::X{買い物をする}
shore
(n,0)
= nous:::LAND: {岸}
sick
(a,00)
= adj::::O{病気の}
= adj::::A{気分が悪い}
sport
(n,0)
= nous:::SPORT: {スポーツ}
stockholder
(n,0)
= nous:::HUMAN: {株主}
strongly
(adv)
= av1:::: {強く}
swiftly
(adv)
= av1:::: {素早く}
talent
(n,0)
= nous:::ABILITY: {才能}
tangent
(n,0)
= nous:::NUMBER,SHAPE: {接線}
= nous:::NUMBER,NUMERAL: {正接}
theology
(n,0)
= nouc:::FIELD: {神学}
tumor
(n,0)
= nous:::ILLNESS: {腫瘍}
upstairs
(adv)
= av1:::: {階上へ}
utilize
(v,0000)
= it1::::X{利用する} [ON]{を}
violence
(n)
= nouc:::FIGHT: {暴力}
wipe
(v,0000)
= it1::::K{ふく} [ON]{を}
= it1::::W{ぬぐう} [ON]{を}
abroad
(adv)
= av1:::: {海外に}
= av1:::: {外国へ}
absolute
(a)
= adj::::V{絶対的な}
alive
(a)
= adj::::I{生きている}
antibody
(n,0)
= nous:::TISSUE: {抗体}
automatically
(adv)
= av1:::: {自動的に}
awaken
(v,0000)
= it1::::I{目覚めさせる} [ON]{を}
= ii1::::I{目覚める}
baby
(n,0)
= nous:::OFFSPRING: {赤ちゃん}
bag
(n,0)
= nous:::CONTAINER: {かばん}
= nous:::CONTAINER: {袋}
bid
(v,9909,bid,bid,bidding)
= it1::::X{入札する} [ON]{を}
(n,0)
=@nous:::TRADE: {入札}
bite
(v,9900,bit,bitten)
= it1::::M{かむ} [ON]{を}
(n,0)
=@nous:::MOTION: {かむこと}
cap
(n,0)
= nous:::HEADWEAR: {帽子}
= nous:::OBJECT: {ふた}
(v,0000)
=@it1::::X{制限する} [ON]{を}
cent
(n,0)
= nous:::UNIT,MEASURE: {セント}
characterize
(v,0000)
= it1::::I{特徴づける} [ON]{を}
civilization
(n,0)
= nouc:::IDEA: {文明}
cluster
(n,0)
= nous:::THING: {集団}
= nous:::OBJECT: {房}
= nous:::COMPUTER,TECHNICAL: {クラスタ}
collage
(n,0)
= nous:::PAINTING: {コラージュ}
commence
(v,0000)
= it1::::X{開始する} [ON]{を}
committee
(n,0)
= nous:::ASSOCIATION: {委員会}
communicate
(v,0000)
= ii1::::X{伝達する}
= ii1::::X{連絡する}
commute
(v,0000)
= ii1::::X{通勤する}
competitive
(a)
= adj::::O{競争の}
= adj::::R{競争力のある}
contend
(v,0000)
= ii1::::W{争う}
= it1::::X{主張する} [ON]{を}
convey
(v,0000)
= it1::::I{伝える} [ON]{を}
= it1::::B{運ぶ} [ON]{を}
corresponding
(a)
= adj::::X{対応する}
creep
(v,9900,crept,crept)
= ii1::::W{はう}
= ii1::::R{忍び寄る}
criminal
(n,0)
= nous:::HUMAN: {犯罪者}
(a)
=@adj::::O{犯罪の}
crisis
(n,9,crises)
= nous:::PROBLEM: {危機}
Cuba
(n)
= nams:::NATION: {キューバ}
damned
(a)
= adj::::A{いまいましい}
delight
(n)
= nouc:::EMOTION,DIRECTED: {喜び}
(v,0000)
=@it1::::I{喜ばせる} [ON]{を}
density
(n,0)
= nous:::RATIO: {密度}
descend
(v,0000)
= ii1::::I{降りる}
= ii1::::R{下る}
discourage
(v,0000)
= it1::::I{落胆させる} [ON]{を}
= it1::::I{思いとどまらせる} [ON]{を}
disk
(n,0)
= nous:::COMPUTER: {ディスク}
= nous:::OBJECT: {円盤}
= nous:::COMPUTER,TECHNICAL,EVERYDAY: {ディスク}
disturb
(v,0000)
= it1::::X{邪魔する} [ON]{を}
= it1::::S{乱す} [ON]{を}
driver
(n,0)
= nous:::LABORER: {運転手}
= nous:::SOFTWARE: {ドライバー}
= nous:::SOFTWARE,TECHNICAL: {ドライバ}
duck
(n,0)
= nous:::BIRD: {あひる}
= nous:::BIRD: {かも}
earthquake
(n,0)
= nous:::DISASTER: {地震}
editor
(n,0)
= nous:::OCCUPATION: {編集者}
enact
(v,0000)
= it1::::X{制定する} [ON]{を}
enormous
(a)
= adj::::V{巨大な}
= adj::::V{莫大な}
examination
(n,0)
= nous:::EXAM: {試験}
= nous:::ACTION: {検査}
= nous:::TREATMENT: {診察}
excellent
(a)
= adj::::I{優れている}
= adj::::A{すばらしい}
excuse
(n,0)
= nous:::MESSAGE,TOPICAL: {言い訳}
(v,0000)
=@it1::::S{許す} [ON]{を}
folk
(n,0)
= nouc:::HUMAN: {人々}
(a)
=@adj::::O{民間の}
formulate
(v,0000)
= it1::::X{公式化する} [ON]{を}
= it1::::X{策定する} [ON]{を}
grave
(n,0)
= nous:::LOCATION: {墓}
(a,00)
=@adj::::V{重大な}
impulse
(n,0)
= nous:::DESIRE: {衝動}
inquire
(v,0000)
= ii1::::I{尋ねる}
intellectual
(a)
= adj::::V{知的な}
(n,0)
=@nous:::HUMAN: {知識人}
interior
(n,0)
= nous:::POSITION: {内部}
(a)
=@adj::::O{内部の}
iodine
(n)
= nouc:::CHEMICAL: {ヨウ素}
isolate
(v,0000)
= it1::::I{孤立させる} [ON]{を}
= it1::::X{分離する} [ON]{を}
isolated
(a)
= adj::::I{孤立している}
jacket
(n,0)
= nous:::GARMENT: {上着}
= nous:::GARMENT: {ジャケット}
landscape
(n,0)
= nous:::SCENERY: {風景}
= nous:::SCENERY: {景色}
lesson
(n,0)
= nous:::LESSON,TOPICAL: {授業}
= nous:::KNOWLEDGE,TOPICAL: {教訓}
= nous:::LESSON,TECHNICAL,TOPICAL: {課}
ma
(n,0)
= nous:::PARENT: {ママ}
magnitude
(n,0)
= nous:::DIMENSION: {大きさ}
= nous:::QUANTITY: {規模}
mail
(n)
= nouc:::LETTER,TOPICAL: {郵便}
= nouc:::LETTER,TOPICAL,TECHNICAL: {メール}
(v,0000)
=@it1::::X{郵送する} [ON]{を}
married
(a)
= adj::::I{結婚している}
medium
(n,9,media)
= nous:::METHOD: {媒体}
(a)
=@adj::::O{中くらいの}
mixture
(n,0)
= nous:::OBJECT: {混合物}
nail
(n,0)
= nous:::TOOL: {くぎ}
= nous:::LIMB: {つめ}
negotiate
(v,0000)
= ii1::::X{交渉する}
oath
(n,0)
= nous:::MESSAGE,TOPICAL: {誓い}
odd
(a,00)
= adj::::V{奇妙な}
= adj::::O{奇数の}
pilot
(n,0)
= nous:::OCCUPATION: {操縦士}
= nous:::OCCUPATION: {パイロット}
pistol
(n,0)
= nous:::WEAPON: {ピストル}
plate
(n,0)
= nous:::CONTAINER: {皿}
= nous:::OBJECT: {板}
precise
(a)
= adj::::V{正確な}
primitive
(a)
= adj::::V{原始的な}
print
(v,0000)
= it1::::X{印刷する} [ON]{を}
= it1:::TECHNICAL,HANDLING:X{表示する} [ON]{を}
= it1::::X{出力する} [ON]{を}([P(to)N<INFORMATION,DOCUMENT,SOFTWARE>]{に})
= it1:::TECHNICAL:X{表示する} [ON]{を}([P(to,on)N<MACHINE>]{に})
= it1::::X{印刷する} [ON]{を}([P(to,on)N<MACHINE>]{で})
(n)
=@nouc:::BOOK,TOPICAL: {印刷}
proportion
(n,0)
= nous:::RATIO: {割合}
= nous:::RATIO: {比率}
rent
(n)
= nouc:::FUNDS,PRICE: {家賃}
(v,0000)
=@it1::::I{借りる} [ON]{を}
=@it1::::S{貸す} [ON]{を}
repair
(v,0000)
= it1::::X{修理する} [ON]{を}
(n,0)
=@nous:::ACTION: {修理}
restore
(v,0000)
= it1::::I{回復させる} [ON]{を}
= it1::::X{修復する} [ON]{を}
= it1::::X{復元する} [ON<DOCUMENT,SOFTWARE,INFORMATION>]{を}
saddle
(n,0)
= nous:::TOOL: {鞍}
salt
(n,0)
= nouc:::SEASONING: {塩}
sexual
(a)
= adj::::V{性的な}
shower
(n,0)
= nous:::WEATHER: {にわか雨}
= nous:::FIXTURE: {シャワー}
smart
(a,00)
= adj::::A{賢い}
= adj::::V{おしゃれな}
steady
(a,00)
= adj::::I{安定している}
= adj::::V{着実な}
straighten
(v,0000)
= it1::::X{まっすぐにする} [ON]{を}
suitable
(a)
= adj::::I{適している}
= adj::::A{ふさわしい}
surely
(adv)
= av1:::: {確かに}
= av1:::: {きっと}
surge
(n,0)
= nous:::CHANGE: {急増}
= nous:::CHANGE: {高まり}
(v,0000)
=@ii1::::I{押し寄せる}
suspend
(v,0000)
= it1::::X{停止する} [ON]{を}
= it1::::S{つるす} [ON]{を}
sustain
(v,0000)
= it1::::X{維持する} [ON]{を}
= it1::::I{支える} [ON]{を}
tent
(n,0)
= nous:::BUILDING: {テント}
texture
(n,0)
= nous:::PROPERTY: {手触り}
= nous:::PROPERTY: {質感}
thank
(v,0000)
= it1::::X{感謝する} [ON]{に}
tumble
(v,0000)
= ii1::::B{転ぶ}
= ii1::::R{転がる}
utopia
(n,0)
= nous:::IDEA: {ユートピア}
= nous:::IDEA: {理想郷}
utopian
(a)
= adj::::O{理想郷の}
vanish
(v,0000)
= ii1::::I{消える}
venture
(n,0)
= nous:::ACTION: {冒険}
= nous:::TRADE: {事業}
(v,0000)
=@ii1::::X{思い切って……する}
wise
(a,00)
= adj::::A{賢い}
abstract
(a)
= adj::::V{抽象的な}
(n,0)
=@nous:::DOCUMENT,TOPICAL: {要約}
administrative
(a)
= adj::::O{行政の}
= adj::::O{管理の}
advanced
(a)
= adj::::I{進んでいる}
= adj::::V{高度な}
antenna
(n,0)
= nous:::MACHINE: {アンテナ}
anyway
(adv)
= av1:::: {とにかく}
aside
(adv)
= av1:::: {わきに}
blaze
(n,0)
= nous:::ENERGY: {炎}
(v,0000)
=@ii1::::R{燃え上がる}
brass
(n,0)
= nouc:::METAL: {真ちゅう}
brood
(v,0000)
= ii1::::I{くよくよ考える}
bunk
(n,0)
= nous:::FURNITURE: {寝台}
champion
(n,0)
= nous:::ATHLETE: {優勝者}
= nous:::ATHLETE: {チャンピオン}
cheer
(v,0000)
= it1::::S{励ます} [ON]{を}
= it1::::X{声援する} [ON]{を}
(n,0)
=@nous:::VOICE: {歓声}
chin
(n,0)
= nous:::HEAD_PART: {あご}
cigarette
(n,0)
= nous:::OBJECT: {たばこ}
cling
(v,9900,clung,clung)
= ii1::::K{しがみつく}
clock
(n,0)
= nous:::CLOCK: {時計}
cloth
(n,0)
= nouc:::FABRIC: {布}
conference
(n,0)
= nous:::MEETING,TOPICAL: {会議}
conservative
(a)
= adj::::V{保守的な}
constantly
(adv)
= av1:::LASTING: {絶えず}
creative
(a)
= adj::::V{創造的な}
deduct
(v,0000)
= it1::::K{差し引く} [ON]{を}
deduction
(n,0)
= nous:::FUNDS: {控除}
= nous:::IDEA: {推論}
desirable
(a)
= adj::::A{望ましい}
dot
(n,0)
= nous:::SHAPE: {点}
drinking
(n,0)
=$nouc:::ACTION: {飲酒}
electric
(a)
= adj::::O{電気の}
electrical
(a)
= adj::::O{電気の}
endure
(v,0000)
= it1::::I{耐える} [ON]{に}
equally
(adv)
= av1:::: {等しく}
essay
(n,0)
= nous:::DOCUMENT,TOPICAL: {随筆}
= nous:::DOCUMENT,TOPICAL: {小論文}
European
(a)
= adj::::O{ヨーロッパの}
= adj::::O{ヨーロッパ人の} [SN<HUMAN>]
(n,0)
=@nous:::CITIZEN: {ヨーロッパ人}
exact
(a)
= adj::::V{正確な}
exaggerate
(v,0000)
= it1::::X{誇張する} [ON]{を}
extra
(a)
= adj::::V{余分な}
= adj::::O{追加の}
faint
(a,00)
= adj::::V{かすかな}
(v,0000)
=@ii1::::X{気絶する}
fan
(n,0)
= nous:::HUMAN: {ファン}
= nous:::APPLIANCE: {扇風機}
February
(n,0)
= nous:::MONTH: {2月}
forbid
(v,9909,forbade,forbidden,forbidding)
= it1:::HINDERING:I{禁じる} [ON]{を}
fulfill
(v,0000)
= it1::::S{果たす} [ON]{を}
= it1::::S{満たす} [ON]{を}
glory
(n,0)
= nouc:::RIGHT: {栄光}
graph
(n,0)
= nous:::FIGURE: {グラフ}
guarantee
(v,0000)
= it1::::X{保証する} [ON]{を}
(n,0)
=@nous:::CONTRACT: {保証}
hasten
(v,0000)
= it1::::I{急がせる} [ON]{を}
hills
(n,9,hills)
= nous:::LAND: {丘陵}
horizon
(n,0)
= nous:::LOCATION: {地平線}
= nous:::LOCATION: {水平線}
hunting
(n)
=$nouc:::ACTION: {狩猟}
implication
(n,0)
= nous:::IDEA: {含意}
= nous:::IDEA: {影響}
impressive
(a)
= adj::::V{印象的な}
increasingly
(adv)
= av1:::: {ますます}
inning
(n,0)
= nous:::PERIOD: {回}
= nous:::PERIOD: {イニング}
instantly
(adv)
= av1:::: {即座に}
interpretation
(n,0)
= nous:::IDEA: {解釈}
irish
(a)
= adj::::O{アイルランドの}
(n,0)
=@nous:::CITIZEN: {アイルランド人}
lend
(v,9900,lent,lent)
= it2::::S{貸す} [QN]{に}[ON]{を}
linguist
(n,0)
= nous:::SCIENTIST: {言語学者}
luck
(n,0)
= nouc:::CONDITION: {運}
= nouc:::CONDITION: {幸運}
fortunately
(adv)
= av1:::: {幸い}
unfortunately
(adv)
= av1:::: {残念ながら}
lyric
(n,0)
= nous:::MUSIC: {歌詞}
= nous:::STORY,TOPICAL: {叙情詩}
(a)
=@adj::::V{叙情的な}
magazine
(n,0)
= nous:::MAGAZINE,TOPICAL: {雑誌}
meanwhile
(adv)
= av1:::: {その間に}
= av1:::: {一方}
mental
(a)
= adj::::V{精神的な}
mess
(n,0)
= nouc:::CONDITION: {混乱}
= nouc:::CONDITION: {散らかり}
mixed
(a)
= adj::::I{混ざっている}
mm
(n,0)
= nous:::UNIT,MEASURE: {ミリメートル}
necessitate
(v,0000)
= it1::::X{必要とする} [ON]{を}
neutral
(a)
= adj::::O{中立の}
nucleus
(n,9,nuclei)
= nous:::OBJECT: {核}
= nous:::THING: {中心}
oil
(n,0)
= nouc:::LIQUID: {油}
= nouc:::LIQUID: {石油}
opposition
(n)
= nouc:::ACTION: {反対}
= nous:::ASSOCIATION: {野党}
origin
(n,0)
= nous:::IDEA: {起源}
= nous:::LOCATION: {出身}
= nous:::POSITION,TECHNICAL: {原点}
originate
(v,0000)
= ii1::::I{生じる}
= ii1::::R{始まる}
outlook
(n,0)
= nous:::IDEA: {見通し}
= nous:::OPINION,TOPICAL: {見解}
partner
(n,0)
= nous:::ACQUAINTANCE: {相手}
= nous:::ACQUAINTANCE: {パートナー}
patrol
(n,0)
= nous:::ACTION: {巡回}
= nous:::ACTION: {パトロール}
(v,9909,patrolled,patrolled,patrolling)
=@it1::::X{巡回する} [ON]{を}
personality
(n,0)
= nous:::CHARACTER: {個性}
= nous:::CHARACTER: {人格}
personally
(adv)
= av1:::: {個人的に}
philosopher
(n,0)
= nous:::SCIENTIST: {哲学者}
phrase
(n,0)
= nous:::WORD: {句}
= nous:::WORD: {言い回し}
(v,0000)
=@it1::::X{表現する} [ON]{を}
plain
(a,00)
= adj::::V{明白な}
= adj::::V{質素な}
(n,0)
=@nous:::LAND: {平野}
polish
(v,0000)
= it1::::K{磨く} [ON]{を}
(n,0)
=@nous:::CHEMICAL: {磨き粉}
possession
(n,0)
= nouc:::ACTION: {所有}
= nous:::OBJECT: {所有物}
presumably
(adv)
= av1:::: {おそらく}
pride
(n,0)
= nouc:::EMOTION,DIRECTED: {誇り}
= nouc:::EMOTION,DIRECTED: {自尊心}
producer
(n,0)
= nous:::OCCUPATION: {生産者}
= nous:::ARTIST: {プロデューサー}
proud
(a,00)
= adj::::I{誇りに思っている}
= adj::::V{高慢な}
psychologist
(n,0)
= nous:::SCIENTIST: {心理学者}
rarely
(adv)
= av1:X::FREQUENCY: {めったに}
recover
(v,0000)
= ii1::::X{回復する}
= it1::::S{取り戻す} [ON]{を}
recruit
(v,0000)
= it1::::X{募集する} [ON]{を}
(n,0)
=@nous:::SOLDIER: {新兵}
=@nous:::HUMAN: {新人}
residence
(n,0)
= nous:::DWELLING: {住居}
= nouc:::ACTION: {居住}
restrain
(v,0000)
= it1::::I{抑える} [ON]{を}
rhythm
(n,0)
= nous:::MUSIC: {リズム}
risk
(n,0)
= nous:::CONDITION: {危険}
= nous:::CONDITION: {リスク}
(v,0000)
=@it1::::S{危険にさらす} [ON]{を}
roleplaying
(n)
= nouc:::GAME: {ロールプレイ}
screen
(n,0)
= nous:::MACHINE: {画面}
= nous:::MACHINE: {スクリーン}
selection
(n,0)
= nous:::ACTION: {選択}
sensation
(n,0)
= nous:::SENSATION: {感覚}
= nous:::EVENT: {大評判}
shame
(n,0)
= nouc:::EMOTION,DIRECTED: {恥}
shirt
(n,0)
= nous:::GARMENT: {シャツ}
sidewalk
(n,0)
= nous:::ROUTE: {歩道}
silver
(n,0)
= nouc:::METAL: {銀}
slam
(v,9909,slammed,slammed,slamming)
= it1::::I{ばたんと閉める} [ON]{を}
spark
(n,0)
= nous:::ENERGY: {火花}
specify
(v,0000)
= it1:::SEPARATING:X{指定する} [ON]{を}
spin
(v,9909,spun,spun,spinning)
= it1::::S{回す} [ON]{を}
= ii1::::R{回る}
squat
(v,9909,squatted,squatted,squatting)
= ii1::::M{しゃがむ}
string
(n,0)
= nous:::OBJECT: {ひも}
= nous:::OBJECT: {弦}
= nous:::WORD,TECHNICAL: {文字列}
suburb
(n,0)
= nous:::DISTRICT: {郊外}
sway
(v,0000)
= ii1::::I{揺れる}
sweat
(n)
= nouc:::TISSUE: {汗}
(v,0000)
=@ii1::::K{汗をかく}
switch
(n,0)
= nous:::MACHINE: {スイッチ}
(v,0000)
=@it1::::I{切り替える} [ON]{を}
symbolize
(v,0000)
= it1::::X{象徴する} [ON]{を}
thunder
(n,0)
= nouc:::WEATHER: {雷}
thyroglobulin
(n)
= nouc:::CHEMICAL: {サイログロブリン}
toe
(n,0)
= nous:::LIMB: {つま先}
uphold
(v,9900,upheld,upheld)
= it1::::X{支持する} [ON]{を}
visible
(a)
= adj::::I{目に見える}
wooden
(a)
= adj::::O{木製の}
zero
(n,0)
= nous:::NUMBER,NUMERAL: {ゼロ}
(v,0000)
=@it1::::X{ゼロにする} [ON]{を}
zeros
(n,p)
=+noup:::NUMBER,NUMERAL: {ゼロ}
accommodate
(v,0000)
= it1::::X{収容する} [ON]{を}
= it1::::I{適応させる} [ON]{を}
ace
(n,0)
= nous:::ATHLETE: {エース}
acre
(n,0)
= nous:::UNIT,MEASURE: {エーカー}
aircraft
(n,9,aircraft)
= nous:::AIRCRAFT: {航空機}
Alaska
(n)
= nams:::AREA: {アラスカ}
ancient
(a)
= adj::::O{古代の}
approval
(n,0)
= nouc:::ACTION: {承認}
= nouc:::ACTION: {賛成}
August
(n,0)
= nous:::MONTH: {8月}
automobile
(n,0)
= nous:::CAR: {自動車}
avocado
(n,0)
= nous:::FRUIT: {アボカド}
barrel
(n,0)
= nous:::CONTAINER: {たる}
= nous:::UNIT,MEASURE: {バレル}
betray
(v,0000)
= it1::::R{裏切る} [ON]{を}
bridge
(n,0)
= nous:::ROUTE: {橋}
cancer
(n,0)
= nouc:::ILLNESS: {がん}
catcher
(n,0)
= nous:::ATHLETE: {捕手}
= nous:::ATHLETE: {キャッチャー}
ceremony
(n,0)
= nous:::CEREMONY: {式}
= nous:::CEREMONY: {儀式}
chart
(n,0)
= nous:::FIGURE: {図表}
= nous:::FIGURE: {グラフ}
(v,0000)
=@it1::::X{図示する} [ON]{を}
chase
(v,0000)
= it1::::I{追いかける} [ON]{を}
clarify
(v,0000)
= it1::::X{明らかにする} [ON]{を}
classification
(n,0)
= nouc:::ACTION: {分類}
clinical
(a)
= adj::::O{臨床の}
collection
(n,0)
= nous:::OBJECT: {収集品}
= nous:::OBJECT: {コレクション}
comprise
(v,0000)
= it1::::X{構成する} [ON]{を}
= it1::::M{含む} [ON]{を}
confuse
(v,0000)
= it1::::I{混乱させる} [ON]{を}
conversion
(n,0)
= nouc:::ACTION: {転換}
= nouc:::ACTION: {変換}
= nouc:::ACTION,TECHNICAL: {変換}
convince
(v,0000)
= it1::::I{納得させる} [ON]{を}
= it1::::I{確信させる} [ON]{を}
core
(n,0)
= nous:::POSITION: {核心}
= nous:::POSITION: {中心}
= nous:::SOFTWARE,TECHNICAL: {コア}
courage
(n)
= nouc:::CHARACTER,EXERTION,INFINITIVAL: {勇気}
crazy
(a,00)
= adj::::I{狂っている}
= adj::::V{夢中な}
delicate
(a)
= adj::::V{繊細な}
= adj::::V{微妙な}
devise
(v,0000)
= it1::::X{考案する} [ON]{を}
dirty
(a,00)
= adj::::A{汚い}
= adj:::TECHNICAL:V{ダーティな}
disaster
(n,0)
= nous:::DISASTER: {災害}
= nous:::DISASTER: {大惨事}
drunk
(a,00)
= adj::::I{酔っている}
evidently
(adv)
= av1:::: {明らかに}
exciting
(a)
= adj::::X{わくわくする}
extraordinary
(a)
= adj::::V{異常な}
= adj::::I{並外れている}
fate
(n,0)
= nouc:::CONDITION: {運命}
feeding
(n,0)
=$nouc:::ACTION: {給餌}
=$nouc:::ACTION: {授乳}
flame
(n,0)
= nous:::ENERGY: {炎}
found
(v,0000)
= it1:::MAKING:X{設立する} [ON]{を}
= it1:::MAKING:X{創設する} [ON]{を}
freeze
(v,9900,froze,frozen)
= ii1::::R{凍る}
= it1::::I{凍らせる} [ON]{を}
= it1:::TECHNICAL:X{凍結する} [ON]{を}
gift
(n,0)
= nous:::OBJECT: {贈り物}
= nous:::ABILITY: {才能}
glare
(v,0000)
= ii1::::M{にらむ}
(n,0)
=@nous:::ENERGY: {まぶしい光}
gradient
(n,0)
= nous:::RATIO: {勾配}
harbor
(n,0)
= nous:::LOCATION: {港}
haste
(n,0)
= nouc:::ACTION: {急ぎ}
helium
(n)
= nouc:::GAS: {ヘリウム}
hell
(n,0)
= nous:::LOCATION: {地獄}
highest
(a)
= adj::::O{最高の}
honey
(n,0)
= nouc:::SWEETS: {蜂蜜}
innocent
(a)
= adj::::O{無実の}
= adj::::V{無邪気な}
insight
(n,0)
= nous:::IDEA: {洞察}
institute
(n,0)
= nous:::ORGANIZATION: {研究所}
= nous:::ASSOCIATION: {協会}
(v,0000)
=@it1::::I{設ける} [ON]{を}
interaction
(n,0)
= nous:::RELATION: {相互作用}
intimate
(a)
= adj::::V{親密な}
invention
(n,0)
= nous:::THING: {発明}
island
(n,0)
= nous:::LAND: {島}
jazz
(n,0)
= nouc:::MUSIC: {ジャズ}
joke
(n,0)
= nous:::MESSAGE,TOPICAL: {冗談}
lap
(n,0)
= nous:::BODY: {ひざ}
= nous:::ACTION: {一周}
laughter
(n)
= nouc:::VOICE: {笑い}
lawyer
(n,0)
= nous:::OCCUPATION: {弁護士}
legend
(n,0)
= nous:::STORY,TOPICAL: {伝説}
= nous:::SIGN,TECHNICAL,EVERYDAY: {凡例}
loom
(v,0000)
= ii1::::I{ぼんやり現れる}
(n,0)
=@nous:::MACHINE: {織機}
metropolitan
(a)
= adj::::O{大都市の}
minor
(a)
= adj::::A{小さい}
= adj::::A{重要でない}
(n,0)
=@nous:::YOUTH: {未成年者}
=@nous:::NUMERAL,TECHNICAL: {マイナー}
moderate
(a)
= adj::::V{適度な}
= adj::::V{穏健な}
nearby
(a)
= adj::::O{近くの}
(adv)
=@av1:::: {近くに}
nigger
(n,0)
= nous:::CITIZEN: {黒人}
objection
(n,0)
= nous:::SPEECH,TOPICAL: {反対}
= nous:::SPEECH,TOPICAL: {異議}
obligation
(n,0)
= nous:::ACTION,INFINITIVAL: {義務}
oblige
(v,0000)
= it1::::I{義務づける} [ON]{を}
orange
(n,0)
= nous:::FRUIT: {オレンジ}
(a)
=@adj::::O{オレンジ色の}
orbit
(n,0)
= nous:::SPACE: {軌道}
painter
(n,0)
= nous:::ARTIST: {画家}
= nous:::LABORER: {ペンキ屋}
patch
(n,0)
= nous:::OBJECT: {継ぎ当て}
= nous:::OBJECT: {小区画}
= nous:::SOFTWARE,TECHNICAL: {パッチ}
peculiar
(a)
= adj::::V{奇妙な}
= adj::::O{特有の}
perception
(n,0)
= nouc:::SENSATION: {知覚}
= nouc:::FEELING: {認識}
perfectly
(adv)
= av1:::: {完全に}
Plato
(n)
= nams:::HUMAN: {プラトン}
prepared
(a)
= adj::::I{準備のできている}
presentation
(n,0)
= nous:::SPEECH,TOPICAL: {発表}
= nous:::ACTION: {提示}
priest
(n,0)
= nous:::CLERGY: {司祭}
= nous:::CLERGY: {僧}
quit
(v,9909,quit,quit,quitting)
= it1::::I{やめる} [ON]{を}
= ii1:::TECHNICAL:X{終了する}
remarkable
(a)
= adj::::0{注目すべき}
= adj::::A{著しい}
republican
(a)
= adj::::O{共和国の}
= adj::::O{共和党の}
(n,0)
=@nous:::CITIZEN: {共和党員}
required
(a)
= adj::::V{必要な}
= adj::::O{必須の}
rumor
(n,0)
= nous:::MESSAGE,TOPICAL: {うわさ}
satisfaction
(n,0)
= nouc:::EMOTION,DIRECTED: {満足}
scope
(n,0)
= nous:::QUANTITY: {範囲}
= nous:::QUANTITY: {視野}
= nous:::QUANTITY,TECHNICAL: {スコープ}
sensitivity
(n,0)
= nouc:::CHARACTER: {感受性}
= nouc:::PROPERTY: {感度}
severe
(a)
= adj::::A{厳しい}
= adj::::V{深刻な}
sheep
(n,9,sheep)
= nous:::BEAST: {羊}
slap
(v,9909,slapped,slapped,slapping)
= it1::::X{平手打ちする} [ON]{を}
slash
(v,0000)
= it1::::I{切りつける} [ON]{を}
= it1::::X{大幅に削減する} [ON]{を}
slope
(n,0)
= nous:::LAND: {坂}
= nous:::LAND: {斜面}
sorry
(a,00)
= adj::::W{すまないと思う}
= adj::::V{気の毒な}
span
(n,0)
= nous:::PERIOD: {期間}
= nous:::DIMENSION: {幅}
stairs
(n,9,stairs)
= nous:::FIXTURE: {階段}
stranger
(n,0)
= nous:::HUMAN: {見知らぬ人}
= nous:::HUMAN: {よそ者}
studio
(n,0)
= nous:::ROOM: {スタジオ}
= nous:::ROOM: {アトリエ}
successfully
(adv)
= av1:::: {うまく}
= av1:::: {首尾よく}
supplies
(n,9,supplies)
= nous:::OBJECT: {必需品}
= nous:::OBJECT: {物資}
surplus
(n,0)
= nous:::QUANTITY: {余剰}
= nous:::FUNDS: {黒字}
surprised
(a)
= adj::::I{驚いている}
swift
(a,00)
= adj::::A{速い}
television
(n,0)
= nous:::APPLIANCE: {テレビ}
= nouc:::FILM: {テレビ放送}
terrible
(a)
= adj::::A{ひどい}
= adj::::A{恐ろしい}
theological
(a)
= adj::::O{神学の}
thereby
(adv)
= av1:::: {それによって}
thoroughly
(adv)
= av1:::: {徹底的に}
troop
(n,0)
= nous:::ARMY: {部隊}
= nous:::ARMY: {軍隊}
uneasy
(a)
= adj::::V{不安な}
variable
(n,0)
= nous:::NUMBER,NUMERAL: {変数}
= nous:::NUMBER,NUMERAL,TECHNICAL: {変数}
(a)
=@adj::::A{変わりやすい}
vehicle
(n,0)
= nous:::VEHICLE: {乗り物}
= nous:::VEHICLE: {車両}
version
(n,0)
= nous:::BOOK,TOPICAL: {版}
= nous:::BOOK,TOPICAL: {バージョン}
= nous:::BOOK,TECHNICAL,TOPICAL: {バージョン}
wildly
(adv)
= av1:::: {乱暴に}
= av1:::: {激しく}
wink
(v,0000)
= ii1::::X{ウインクする}
absent
(a)
= adj::::O{欠席の}
= adj::::O{不在の}
= adj:::TECHNICAL:A{存在しない}
actor
(n,0)
= nous:::ARTIST: {俳優}
Adam
(n)
= nams:::HUMAN: {アダム}
administration
(n,0)
= nous:::ACTION,TECHNICAL: {管理}
= nous:::GOVERNMENT: {政府}
= nous:::GOVERNMENT: {行政}
= nouc:::ACTION: {管理}
affirm
(v,0000)
= it1::::X{断言する} [ON]{を}
amateur
(n,0)
= nous:::HUMAN: {アマチュア}
(a)
=@adj::::O{アマチュアの}
ambiguous
(a)
= adj::::V{あいまいな}
angle
(n,0)
= nous:::DIMENSION: {角度}
= nous:::OPINION,TOPICAL: {観点}
anxious
(a)
= adj::::I{心配している}
= adj::::I{切望している}
anyhow
(adv)
= av1:::: {とにかく}
aqueous
(a)
= adj::::O{水の}
= adj::::O{水性の}
assault
(n,0)
= nous:::FIGHT: {暴行}
= nous:::FIGHT: {襲撃}
(v,0000)
=@it1::::W{襲う} [ON]{を}
assess
(v,0000)
= it1::::X{評価する} [ON]{を}
athabascan
(a)
= adj::::O{アサバスカの}
bacterial
(a)
= adj::::O{細菌の}
bang
(n,0)
= nous:::SOUND: {ばたん}
= nous:::SOUND: {どかん}
(v,0000)
=@it1::::K{ばたんとたたく} [ON]{を}
beach
(n,0)
= nous:::LAND: {浜辺}
= nous:::LAND: {海岸}
boast
(v,0000)
= ii1::::X{自慢する}
boat
(n,0)
= nous:::SHIP: {ボート}
= nous:::SHIP: {船}
boot
(n,0)
= nous:::FOOTWEAR: {ブーツ}
= nous:::FOOTWEAR: {長靴}
= nous:::ACTION,TECHNICAL: {起動}
(v,0000)
=@it1::::X{起動する} [ON]{を}
=@ii1::::X{起動する}
breakfast
(n,0)
= nous:::MEAL: {朝食}
british
(a)
= adj::::O{イギリスの}
brow
(n,0)
= nous:::HEAD_PART: {まゆ}
= nous:::HEAD_PART: {額}
button
(n,0)
= nous:::OBJECT: {ボタン}
classify
(v,0000)
= it1::::X{分類する} [ON]{を}
compound
(n,0)
= nous:::CHEMICAL: {化合物}
(a)
=@adj::::O{複合の}
cooperative
(a)
= adj::::V{協力的な}
(n,0)
=@nous:::ASSOCIATION: {協同組合}
creation
(n,0)
= nous:::ACTION: {創造}
= nous:::WORK: {作品}
= nous:::ACTION,TECHNICAL: {作成}
December
(n,0)
= nous:::MONTH: {12月}
definite
(a)
= adj::::V{明確な}
= adj::::O{一定の}
deliberately
(adv)
= av1:::: {故意に}
= av1:::: {慎重に}
depict
(v,0000)
= it1::::K{描く} [ON]{を}
= it1::::X{描写する} [ON]{を}
destruction
(n)
= nouc:::ACTION: {破壊}
diagonalizable
(a)
= adj::::V{対角化可能な}
dig
(v,9909,dug,dug,digging)
= it1::::R{掘る} [ON]{を}
dimension
(n,0)
= nous:::DIMENSION: {寸法}
= nous:::QUANTITY: {次元}
divorce
(n,0)
= nous:::EVENT: {離婚}
(v,0000)
=@it1::::X{離婚する} [ON]{を}
drawing
(n,0)
=$nous:::PAINTING: {絵}
=$nous:::FIGURE: {図面}
effectiveness
(n)
= nouc:::PROPERTY: {有効性}
electricity
(n)
= nouc:::ENERGY: {電気}
elsewhere
(adv)
= av1:::: {他の所で}
employer
(n,0)
= nous:::HUMAN: {雇い主}
enlist
(v,0000)
= ii1::::X{入隊する}
= it1::::I{協力を得る} [ON]{を}
era
(n,0)
= nous:::ERA: {時代}
external
(a)
= adj::::O{外部の}
extract
(v,0000)
= it1::::X{抽出する} [ON]{を}
= it1::::K{引き抜く} [ON]{を}
(n,0)
=@nous:::LIQUID: {エキス}
fade
(v,0000)
= ii1::::I{薄れる}
= ii1::::C{消えていく}
fault
(n,0)
= nous:::CHARACTER: {欠点}
= nous:::ACTION: {過失}
fiber
(n,0)
= nous:::FABRIC: {繊維}
fiction
(n,0)
= nouc:::STORY,TOPICAL: {小説}
= nouc:::STORY,TOPICAL: {作り話}
fierce
(a,00)
= adj::::A{激しい}
= adj::::V{どう猛な}
firing
(n)
=$nouc:::FIGHT: {発砲}
=$nouc:::JOB: {解雇}
fling
(v,9900,flung,flung)
= it1::::I{投げつける} [ON]{を}
foe
(n,0)
= nous:::ACQUAINTANCE: {敵}
formulation
(n,0)
= nous:::METHOD: {定式化}
= nous:::MEDICINE: {製剤}
frequent
(a)
= adj::::V{頻繁な}
fruit
(n,0)
= nous:::FRUIT: {果物}
= nous:::PLANT: {実}
garage
(n,0)
= nous:::BUILDING: {車庫}
= nous:::BUILDING: {ガレージ}
gentle
(a,00)
= adj::::A{優しい}
= adj::::V{穏やかな}
grounds
(n,0)
= nous:::GROUNDS: {敷地}
= nous:::IDEA: {根拠}
habit
(n,0)
= nous:::ACTION: {習慣}
= nous:::ACTION: {癖}
heave
(v,0000)
= it1::::I{持ち上げる} [ON]{を}
helpful
(a)
= adj::::T{役に立つ}
= adj::::V{親切な}
hidden
(a)
= adj::::I{隠れている}
horn
(n,0)
= nous:::BODY: {角}
= nous:::SOUND: {警笛}
= nous:::INSTRUMENT: {ホルン}
illuminate
(v,0000)
= it1::::S{照らす} [ON]{を}
= it1::::X{明らかにする} [ON]{を}
immortality
(n)
= nouc:::CONDITION: {不死}
= nouc:::CONDITION: {不滅}
inadequate
(a)
= adj::::V{不十分な}
increasing
(a)
= adj::::X{増加する}
indian
(a)
= adj::::O{インドの}
(n,0)
=@nous:::CITIZEN: {インド人}
=@nous:::CITIZEN: {先住民}
inherit
(v,0000)
= it1::::X{相続する} [ON]{を}
= it1::::G{受け継ぐ} [ON]{を}
= it1:::TECHNICAL:X{継承する} [ON]{を}
initiate
(v,0000)
= it1::::I{始める} [ON]{を}
= it1::::X{開始する} [ON]{を}
inspect
(v,0000)
= it1::::X{検査する} [ON]{を}
= it1::::X{視察する} [ON]{を}
intent
(n,0)
= nous:::PURPOSE: {意図}
(a)
=@adj::::V{熱心な}
interfere
(v,0000)
= ii1::::X{干渉する}
= ii1::::X{邪魔する}
intermediate
(a)
= adj::::O{中間の}
= adj::::O{中級の}
lamp
(n,0)
= nous:::APPLIANCE: {ランプ}
= nous:::APPLIANCE: {電灯}
lawn
(n,0)
= nous:::GROUNDS: {芝生}
lord
(n,0)
= nous:::LEADER: {君主}
= nous:::HUMAN: {貴族}
Mars
(n)
= nams:::SPACE: {火星}
mature
(a)
= adj::::I{成熟している}
(v,0000)
=@ii1::::X{成熟する}
merit
(n,0)
= nous:::PROPERTY: {長所}
= nous:::ABSTRACT: {価値}
mighty
(a,00)
= adj::::V{強力な}
minimize
(v,0000)
= it1::::X{最小にする} [ON]{を}
missile
(n,0)
= nous:::WEAPON: {ミサイル}
mouse
(n,9,mice)
= nous:::SMALL_ANIMAL: {ねずみ}
= nous:::COMPUTER,TECHNICAL: {マウス}
myth
(n,0)
= nous:::STORY,TOPICAL: {神話}
native
(a)
= adj::::0{生まれた}
= adj::::O{土着の}
= adj:::TECHNICAL:O{ネイティブの}
(n,0)
=@nous:::CITIZEN: {先住民}
net
(n,0)
= nous:::TOOL: {網}
= nous:::TOOL: {ネット}
(a)
=@adj::::O{正味の}
obey
(v,0000)
= it1::::W{従う} [ON]{に}
operational
(a)
= adj::::O{運用の}
= adj::::O{操作上の}
opium
(n)
= nouc:::MEDICINE: {あへん}
physiological
(a)
= adj::::V{生理学的な}
pink
(a,00)
= adj::::O{ピンクの}
(n)
=@nouc:::COLOR: {ピンク}
poem
(n,0)
= nous:::STORY,TOPICAL: {詩}
poet
(n,0)
= nous:::ARTIST: {詩人}
pole
(n,0)
= nous:::OBJECT: {棒}
= nous:::FIXTURE: {柱}
= nous:::LOCATION: {極}
portray
(v,0000)
= it1::::K{描く} [ON]{を}
= it1::::I{演じる} [ON]{を}
pot
(n,0)
= nous:::CONTAINER: {つぼ}
= nous:::CONTAINER: {鍋}
prime
(a)
= adj::::V{最も重要な}
= adj::::V{主要な}
profile
(n,0)
= nous:::PICTURE: {横顔}
= nous:::DOCUMENT,TOPICAL: {人物紹介}
= nous:::INFORMATION,TECHNICAL: {プロファイル}
projection
(n,0)
= nous:::PICTURE: {投影}
= nous:::IDEA: {予測}
prospect
(n,0)
= nous:::CHANCE: {見込み}
= nous:::CONDITION: {展望}
raw
(a,00)
= adj::::O{生の}
= adj::::O{未加工の}
realism
(n)
= nouc:::BELIEF: {現実主義}
= nouc:::IDEA: {写実主義}
relations
(n,9,relations)
= nous:::RELATION: {関係}
reproduce
(v,0000)
= it1::::X{再生する} [ON]{を}
= it1::::X{複製する} [ON]{を}
rescue
(v,0000)
= it1::::X{救助する} [ON]{を}
(n)
=@nouc:::HELP,DIRECTED: {救助}
resent
(v,0000)
= it1::::R{憤る} [ON]{を}
scramble
(v,0000)
= ii1::::R{はい上がる}
= ii1::::W{奪い合う}
sculpture
(n,0)
= nous:::PICTURE: {彫刻}
settlement
(n,0)
= nous:::AREA: {入植地}
= nous:::ACTION: {解決}
= nous:::ACTION: {和解}
snatch
(v,0000)
= it1::::R{ひったくる} [ON]{を}
sphere
(n,0)
= nous:::SHAPE: {球}
= nous:::FIELD: {領域}
stamp
(n,0)
= nous:::CARD,TOPICAL: {切手}
= nous:::OBJECT: {スタンプ}
(v,0000)
=@it1::::S{押す} [ON]{を}
storm
(n,0)
= nous:::WEATHER: {嵐}
striking
(a)
= adj::::A{著しい}
= adj::::T{目立つ}
supper
(n,0)
= nous:::MEAL: {夕食}
supposed
(a)
= adj::::0{想定された}
symptom
(n,0)
= nous:::ILLNESS: {症状}
= nous:::CONDITION: {兆候}
technology
(n,0)
= nouc:::METHOD: {技術}
= nouc:::METHOD: {科学技術}
testify
(v,0000)
= ii1::::X{証言する}
Texas
(n)
= nams:::AREA: {テキサス}
theme
(n,0)
= nous:::IDEA: {主題}
= nous:::IDEA: {テーマ}
= nous:::SOFTWARE,TECHNICAL: {テーマ}
theorem
(n,0)
= nous:::KNOWLEDGE,TOPICAL: {定理}
tire
(n,0)
= nous:::OBJECT: {タイヤ}
(v,0000)
=@ii1::::I{疲れる}
tired
(a)
= adj::::I{疲れている}
traffic
(n,0)
= nouc:::VEHICLE: {交通}
= nouc:::INFORMATION,TECHNICAL: {トラフィック}
transition
(n,0)
= nous:::CHANGE: {移行}
= nous:::CHANGE: {変遷}
trap
(n,0)
= nous:::TOOL: {わな}
= nous:::SOFTWARE,TECHNICAL: {トラップ}
(v,9909,trapped,trapped,trapping)
=@it1::::I{わなで捕らえる} [ON]{を}
unite
(v,0000)
= it1::::X{結合する} [ON]{を}
= it1::::I{団結させる} [ON]{を}
universe
(n,0)
= nous:::SPACE: {宇宙}
utter
(v,0000)
= it1::::S{口に出す} [ON]{を}
(a)
=@adj::::O{全くの}
vacuum
(n,0)
= nous:::LOCATION: {真空}
= nous:::APPLIANCE: {掃除機}
(v,0000)
=@it1::::X{掃除機で掃除する} [ON]{を}
vaguely
(adv)
= av1:::: {ぼんやりと}
valued
(a)
= adj::::V{貴重な}
vein
(n,0)
= nous:::ORGAN: {静脈}
viewpoint
(n,0)
= nous:::OPINION,TOPICAL: {観点}
= nous:::OPINION,TOPICAL: {見地}
vigorous
(a)
= adj::::V{活発な}
= adj::::V{精力的な}
vivid
(a)
= adj::::V{鮮やかな}
= adj::::I{生き生きしている}
wake
(v,9900,woke,woken)
= ii1::::S{目を覚ます}
= it1::::S{起こす} [ON]{を}
warrant
(n,0)
= nous:::LAW: {令状}
(v,0000)
=@it1::::X{正当化する} [ON]{を}
washing
(n,0)
=$nouc:::ACTION: {洗濯}
wonderful
(a)
= adj::::A{すばらしい}
worthy
(a,00)
= adj::::X{値する}
= adj::::V{立派な}
absolutely
(adv)
= av1:::: {絶対に}
= av1:::: {完全に}
adapt
(v,0000)
= it1::::I{適応させる} [ON]{を}
= it1::::X{改作する} [ON]{を}
= ii1::::X{適応する}
addition
(n,0)
= nouc:::ACTION: {追加}
= nouc:::ACTION: {足し算}
= nous:::OBJECT: {付加物}
adventure
(n,0)
= nous:::EVENT: {冒険}
advertising
(n)
= nouc:::TRADE: {広告}
afterward
(adv)
= av1:::: {その後}
amazement
(n)
= nouc:::EMOTION,DIRECTED: {驚き}
analytic
(a)
= adj::::V{分析的な}
applicant
(n,0)
= nous:::CLIENT: {応募者}
= nous:::CLIENT: {志願者}
assurance
(n,0)
= nouc:::ATTITUDE,DIRECTED: {確信}
= nouc:::CONTRACT: {保証}
automatic
(a)
= adj::::O{自動の}
autonomic
(a)
= adj::::O{自律の}
barely
(adv)
= av1:::: {かろうじて}
belt
(n,0)
= nous:::ACCESSORY: {ベルト}
= nous:::ACCESSORY: {帯}
Bible
(n)
= nams:::BOOK,TOPICAL: {聖書}
blink
(v,0000)
= ii1::::X{まばたきする}
bold
(a,00)
= adj::::V{大胆な}
bone
(n,0)
= nous:::TISSUE: {骨}
boss
(n,0)
= nous:::LEADER: {上司}
= nous:::LEADER: {ボス}
Boston
(n)
= nams:::CITY: {ボストン}
brand
(n,0)
= nous:::KIND: {銘柄}
= nous:::KIND: {ブランド}
(v,0000)
=@it1::::S{烙印を押す} [ON]{に}
brave
(a,00)
= adj::::V{勇敢な}
bronchiole
(n,0)
= nous:::ORGAN: {細気管支}
buffer
(n,0)
= nous:::OBJECT: {緩衝物}
= nous:::COMPUTER: {バッファー}
= nous:::COMPUTER,TECHNICAL: {バッファ}
(v,1101)
=@it1::::X{緩和する} [ON]{を}
=@it1:::TECHNICAL:X{バッファリングする} [ON]{を}
bumblebee
(n,0)
= nous:::INSECT: {マルハナバチ}
bunch
(n,0)
= nous:::QUANTITY: {束}
= nous:::QUANTITY: {房}
cafeteria
(n,0)
= nous:::SHOP: {カフェテリア}
= nous:::SHOP: {食堂}
California
(n)
= nams:::AREA: {カリフォルニア}
camping
(n)
=$nouc:::PLAY: {キャンプ}
caution
(n)
= nouc:::ACTION: {用心}
= nouc:::ACTION: {注意}
(v,0000)
=@it1::::X{警告する} [ON]{を}
changing
(a)
= adj::::R{変わりつつある}
cherish
(v,0000)
= it1::::X{大切にする} [ON]{を}
choke
(v,0000)
= it1::::I{窒息させる} [ON]{を}
= ii1::::I{むせる}
clamor
(n,0)
= nouc:::VOICE: {叫び声}
= nouc:::SOUND: {騒ぎ}
classic
(a)
= adj::::V{古典的な}
= adj::::V{典型的な}
(n,0)
=@nous:::BOOK,TOPICAL: {古典}
cleaning
(n,0)
=$nouc:::ACTION: {掃除}
clergyman
(n,9,clergymen)
= nous:::CLERGY: {聖職者}
= nous:::CLERGY: {牧師}
commander
(n,0)
= nous:::LEADER: {指揮官}
= nous:::LEADER: {司令官}
composition
(n,0)
= nous:::ABSTRACT: {構成}
= nous:::MUSIC: {作曲}
= nous:::DOCUMENT,TOPICAL: {作文}
confess
(v,0000)
= it1::::X{告白する} [ON]{を}
= it1::::X{白状する} [ON]{を}
confused
(a)
= adj::::I{混乱している}
consent
(n)
= nouc:::ACTION: {同意}
(v,0000)
=@ii1::::X{同意する}
convinced
(a)
= adj::::I{確信している}
counterpart
(n,0)
= nous:::THING: {対応するもの}
= nous:::THING: {相当物}
crimson
(a)
= adj::::O{深紅の}
(n)
=@nouc:::COLOR: {深紅色}
criticize
(v,0000)
= it1::::X{批判する} [ON]{を}
crush
(v,0000)
= it1::::S{押しつぶす} [ON]{を}
dawn
(n,0)
= nous:::IN_DAY: {夜明け}
dear
(a,00)
= adj::::V{親愛な}
= adj::::A{いとしい}
deem
(v,0000)
= it3::::S{みなす} [ON]{を}[CA]{に}
denounce
(v,0000)
= it1::::X{非難する} [ON]{を}
desert
(n,0)
= nous:::LAND: {砂漠}
(v,0000)
=@it1::::I{見捨てる} [ON]{を}
designate
(v,0000)
= it1::::X{指定する} [ON]{を}
= it1::::X{任命する} [ON]{を}
desperate
(a)
= adj::::O{必死の}
= adj::::V{絶望的な}
due
(a)
= adj::::0{予定された}
= adj::::O{当然の}
dump
(v,0000)
= it1::::I{捨てる} [ON]{を}
= it1:::TECHNICAL:X{ダンプする} [ON]{を}
(n,0)
=@nous:::GROUNDS: {ごみ捨て場}
=@nous:::INFORMATION,TECHNICAL: {ダンプ}
ease
(n)
= nouc:::CONDITION: {容易さ}
= nouc:::CONDITION: {気楽さ}
(v,0000)
=@it1::::I{和らげる} [ON]{を}
effectively
(adv)
= av1:::: {効果的に}
engineer
(n,0)
= nous:::SCIENTIST: {技師}
= nous:::SCIENTIST: {エンジニア}
enterprise
(n,0)
= nous:::COMPANY: {企業}
= nous:::TRADE: {事業}
enthusiasm
(n,0)
= nouc:::ATTITUDE,DIRECTED: {熱意}
evoke
(v,0000)
= it1::::S{呼び起こす} [ON]{を}
exclaim
(v,0000)
= ii1::::B{叫ぶ}
expensive
(a)
= adj::::V{高価な}
exploit
(v,0000)
= it1::::X{利用する} [ON]{を}
= it1::::X{搾取する} [ON]{を}
exposure
(n,0)
= nouc:::ACTION: {暴露}
= nouc:::ACTION: {露出}
flourish
(v,0000)
= ii1::::X{繁栄する}
= ii1::::I{栄える}
foster
(v,0000)
= it1::::X{育成する} [ON]{を}
= it1::::X{促進する} [ON]{を}
furious
(a)
= adj::::I{激怒している}
= adj::::V{猛烈な}
gallop
(v,1101)
= ii1::::X{疾走する}
gasp
(v,0000)
= ii1::::G{あえぐ}
gently
(adv)
= av1:::: {優しく}
= av1:::: {穏やかに}
glad
(a,99,gladder,gladdest)
= adj::::A{うれしい}
goods
(n,9,goods)
= nous:::OBJECT: {商品}
= nous:::OBJECT: {品物}
grunt
(v,0000)
= ii1::::R{うなる}
guidance
(n)
= nouc:::HELP,DIRECTED: {指導}
= nouc:::HELP,DIRECTED: {案内}
haul
(v,0000)
= it1::::R{引っ張る} [ON]{を}
= it1::::B{運ぶ} [ON]{を}
holiday
(n,0)
= nous:::HOLIDAY: {休日}
= nous:::HOLIDAY: {祝日}
Homer
(n)
= nams:::HUMAN: {ホメロス}
howl
(v,0000)
= ii1::::I{ほえる}
= ii1::::X{遠ぼえする}
indication
(n,0)
= nous:::IDEA: {兆候}
= nous:::SPEECH,TOPICAL: {指示}
indicator
(n,0)
= nous:::SIGN: {指標}
= nous:::MACHINE: {表示器}
infantry
(n,0)
= nouc:::ARMY: {歩兵}
intention
(n,0)
= nous:::PURPOSE: {意図}
= nous:::PURPOSE: {意向}
internal
(a)
= adj::::O{内部の}
= adj::::O{国内の}
July
(n,0)
= nous:::MONTH: {7月}
Laos
(n)
= nams:::NATION: {ラオス}
lecture
(n,0)
= nous:::LESSON,TOPICAL: {講義}
= nous:::LESSON,TOPICAL: {講演}
logical
(a)
= adj::::V{論理的な}
London
(n)
= nams:::CITY: {ロンドン}
lunch
(n,0)
= nous:::MEAL: {昼食}
maid
(n,0)
= nous:::LABORER: {メイド}
= nous:::LABORER: {お手伝い}
mechanical
(a)
= adj::::O{機械の}
= adj::::V{機械的な}
mechanism
(n,0)
= nous:::MACHINE: {機構}
= nous:::METHOD: {仕組み}
merge
(v,0000)
= ii1::::X{合併する}
= ii1::::X{融合する}
= it1:::TECHNICAL:X{マージする} [ON]{を}
(n,0)
=@nouc:::ACTION: {合併}
=@nouc:::ACTION,TECHNICAL: {マージ}
minister
(n,0)
= nous:::OFFICIAL: {大臣}
= nous:::CLERGY: {牧師}
mirror
(n,0)
= nous:::OBJECT: {鏡}
= nous:::SOFTWARE,TECHNICAL: {ミラー}
ml
(n,0)
= nous:::UNIT,MEASURE: {ミリリットル}
mob
(n,0)
= nous:::CROWD: {暴徒}
= nous:::CROWD: {群衆}
mode
(n,0)
= nous:::METHOD: {方式}
= nous:::METHOD: {様式}
= nous:::METHOD: {モード}
morality
(n,0)
= nouc:::BELIEF: {道徳}
# Mostly said of a state (mostly empty) is almost wholly; of what is done,
# chiefly.
mostly
(adv)
= av1:::: {主に}
= av1:::: {ほとんど} [-A]
= av1:::: {たいてい}
musketry
(n)
= nouc:::FIGHT: {小銃射撃}
obscure
(a)
= adj::::V{あいまいな}
= adj::::O{無名の}
October
(n,0)
= nous:::MONTH: {10月}
openly
(adv)
= av1:::: {公然と}
papers
(n,9,papers)
= nous:::DOCUMENT,TOPICAL: {書類}
paramagnetic
(a)
= adj::::O{常磁性の}
participation
(n)
= nouc:::ACTION: {参加}
pat
(v,9909,patted,patted,patting)
= it1::::K{軽くたたく} [ON]{を}
permanent
(a)
= adj::::O{永久の}
= adj::::V{永続的な}
pity
(n,0)
= nouc:::EMOTION,DIRECTED: {哀れみ}
= nouc:::FEELING: {残念なこと}
politician
(n,0)
= nous:::OFFICIAL: {政治家}
pose
(v,0000)
= it1::::X{提起する} [ON]{を}
(n,0)
=@nous:::ACTION: {姿勢}
=@nous:::ACTION: {ポーズ}
preach
(v,0000)
= ii1::::X{説教する}
probable
(a)
= adj::::V{ありそうな}
productivity
(n)
= nouc:::RATIO: {生産性}
# A program prompts before it acts (上書きする前に確認する); software text
# writes the verb far more often than the adjective (a prompt reply). What it
# prompts for is a phrase of its own.
prompt
(v,0000)
= it1::::I{求める} [ON]{に} [P(for)N]{を}
= it1::::S{促す} [ON]{を}
= ii1:::TECHNICAL:X{確認する}
(a,00)
=@adj::::O{即座の}
(n,0)
=@nous:::SIGN: {催促}
=@nous:::SIGN,TECHNICAL: {プロンプト}
quarrel
(n,0)
= nous:::FIGHT: {けんか}
= nous:::FIGHT: {口論}
(v,9909,quarrelled,quarrelled,quarrelling)
=@ii1::::X{口論する}
railroad
(n,0)
= nous:::VEHICLE: {鉄道}
regulation
(n,0)
= nous:::RULE: {規則}
= nous:::RULE: {規制}
remote
(a)
= adj::::A{遠い}
= adj::::O{遠隔の}
= adj:::TECHNICAL:O{リモートの}
(n,0)
=@nous:::MACHINE: {リモコン}
=@nous:::COMPUTER,TECHNICAL: {リモート}
resistance
(n,0)
= nouc:::FIGHT: {抵抗}
respiratory
(a)
= adj::::O{呼吸の}
retreat
(v,0000)
= ii1::::X{退却する}
(n,0)
=@nous:::ACTION: {退却}
revive
(v,0000)
= it1::::I{生き返らせる} [ON]{を}
= it1::::I{復活させる} [ON]{を}
rider
(n,0)
= nous:::HUMAN: {乗り手}
= nous:::HUMAN: {騎手}
Rousseau
(n)
= nams:::HUMAN: {ルソー}
route
(n,0)
= nous:::ROUTE: {道筋}
= nous:::ROUTE: {ルート}
= nous:::ROUTE,TECHNICAL: {経路}
scatter
(v,0000)
= it1::::S{まき散らす} [ON]{を}
secede
(v,0000)
= ii1::::X{脱退する}
sentiment
(n,0)
= nous:::FEELING: {感情}
= nous:::EMOTION,DIRECTED: {感傷}
shrug
(v,9909,shrugged,shrugged,shrugging)
= it1::::I{肩をすくめる} [ON]{を}
skeletal
(a)
= adj::::O{骨格の}
smash
(v,0000)
= it1::::X{粉砕する} [ON]{を}

# Frequent verbs that the sections above lack, and the everyday nouns whose
# categories choose the equivalents of common verbs (play tennis, play the
# piano, wear a skirt, take a bus, take medicine).
swim
(v,9909,swam,swum,swimming)
= ii1:::SKILL:G{泳ぐ}
(n,0)
=@nous:::MOTION: {泳ぎ}
boil
(v,0000)
= it1::::S{沸かす} [ON]{を}
= it1::::I{ゆでる} [ON<FOOD>]{を}
= ii1::::K{沸く}
depend
(v,0000)
= ii1::::X{依存する}
= ii1::::R{よる}
fold
(v,0000)
= it1::::M{畳む} [ON]{を}
= it1::::R{折る} [ON<PAPER,DOCUMENT>]{を}
mix
(v,0000)
= it1::::I{混ぜる} [ON]{を}
= ii1::::R{混ざる}
rely
(v,0000)
= ii1::::R{頼る}
catch a cold
(v,9999,caught a cold,caught a cold,catches a cold,catching a cold)
= ii1::::K{風邪をひく}
tennis
(n)
= nouc:::SPORT: {テニス}
soccer
(n)
= nouc:::SPORT: {サッカー}
football
(n,0)
= nouc:::SPORT: {フットボール}
golf
(n,2)
= nouc:::SPORT: {ゴルフ}
chess
(n)
= nouc:::GAME: {チェス}
piano
(n,0)
= nous:::INSTRUMENT: {ピアノ}
guitar
(n,0)
= nous:::INSTRUMENT: {ギター}
violin
(n,0)
= nous:::INSTRUMENT: {バイオリン}
drum
(n,0)
= nous:::INSTRUMENT: {太鼓}
= nous:::INSTRUMENT: {ドラム}
flute
(n,0)
= nous:::INSTRUMENT: {フルート}
bus
(n,0)
= nous:::CAR: {バス}
taxi
(n,0)
= nous:::CAR: {タクシー}
bicycle
(n,0)
= nous:::VEHICLE: {自転車}
bike
(n,0)
= nous:::VEHICLE: {自転車}
airplane
(n,0)
= nous:::AIRCRAFT: {飛行機}
subway
(n,0)
= nous:::TRAIN: {地下鉄}
sock
(n,0)
= nous:::FOOTWEAR: {靴下}
trousers
(n,9,trousers)
= nous:::BOTTOMS: {ズボン}
pants
(n,9,pants)
= nous:::BOTTOMS: {ズボン}
skirt
(n,0)
= nous:::BOTTOMS: {スカート}
jeans
(n,9,jeans)
= nous:::BOTTOMS: {ジーンズ}
sweater
(n,0)
= nous:::GARMENT: {セーター}
glove
(n,0)
= nous:::ACCESSORY: {手袋}
scarf
(n,0)
= nous:::ACCESSORY: {スカーフ}
necklace
(n,0)
= nous:::ACCESSORY: {ネックレス}
helmet
(n,0)
= nous:::HEADWEAR: {ヘルメット}
medicine
(n,0)
= nouc:::MEDICINE: {薬}
= nouc:::FIELD: {医学}
photo
(n,2)
= nous:::PHOTO: {写真}
exam
(n,0)
= nous:::EXAM: {試験}
homework
(n)
= nouc:::STUDY: {宿題}
tea
(n,0)
= nouc:::DRINK: {紅茶}
= nouc:::DRINK: {お茶}
juice
(n,0)
= nouc:::DRINK: {ジュース}
wine
(n,0)
= nouc:::ALCOHOL: {ワイン}
bread
(n,0)
= nouc:::GRAIN: {パン}
rice
(n,0)
= nouc:::GRAIN: {ご飯}
= nouc:::GRAIN: {米}
apple
(n,0)
= nous:::FRUIT: {りんご}
meat
(n,0)
= nouc:::MEAT: {肉}
vegetable
(n,0)
= nous:::VEGETABLE: {野菜}
cake
(n,0)
= nous:::SWEETS: {ケーキ}
soup
(n,0)
= nouc:::DISH: {スープ}
computer
(n,0)
= nous:::COMPUTER: {コンピューター}
email
(n,0)
= nous:::LETTER,TOPICAL: {電子メール}
(v,0000)
= it2::::R{メールで送る} ([QN]{に})[ON]{を}
= it1::::R{メールを送る} [ON<HUMAN,ORGANIZATION>]{に}
card
(n,0)
= nous:::CARD,TOPICAL: {カード}
ticket
(n,0)
= nous:::CARD,TOPICAL: {切符}
= nous:::CARD,TOPICAL: {チケット}
= nous:::CARD,TECHNICAL,EVERYDAY: {チケット}
umbrella
(n,0)
= nous:::ACCESSORY: {傘}
accident
(n,0)
= nous:::ACCIDENT: {事故}
weekend
(n,0)
= nous:::PERIOD: {週末}
printer
(n,0)
= nous:::MACHINE: {プリンター}
password
(n,0)
= nous:::WORD: {パスワード}
bookstore
(n,0)
= nous:::SHOP: {書店}
= nous:::SHOP: {本屋}
elephant
(n,0)
= nous:::BEAST: {象}
rabbit
(n,0)
= nous:::SMALL_ANIMAL: {うさぎ}
lion
(n,0)
= nous:::BEAST: {ライオン}
tiger
(n,0)
= nous:::BEAST: {トラ}
monkey
(n,0)
= nous:::SMALL_ANIMAL: {猿}
pig
(n,0)
= nous:::BEAST: {豚}
goat
(n,0)
= nous:::BEAST: {ヤギ}
fox
(n,0)
= nous:::SMALL_ANIMAL: {キツネ}
whale
(n,0)
= nous:::BEAST: {クジラ}
dolphin
(n,0)
= nous:::BEAST: {イルカ}
frog
(n,0)
= nous:::ANIMAL: {カエル}
butterfly
(n,0)
= nous:::INSECT: {チョウ}
ant
(n,0)
= nous:::INSECT: {アリ}
mosquito
(n,0)
= nous:::INSECT: {蚊}
spider
(n,0)
= nous:::ANIMAL: {クモ}
owl
(n,0)
= nous:::BIRD: {フクロウ}
eagle
(n,0)
= nous:::BIRD: {ワシ}
crow
(n,0)
= nous:::BIRD: {カラス}
pigeon
(n,0)
= nous:::BIRD: {ハト}
parrot
(n,0)
= nous:::BIRD: {オウム}
shark
(n,0)
= nous:::FISH: {サメ}
knife
(n,9,knives)
= nous:::TOOL: {ナイフ}
fork
(n,0)
= nous:::TOOL: {フォーク}
(v,0000)
=@ii1::::X{分岐する}
=@ii1:::TECHNICAL:X{フォークする}
=@it1:::TECHNICAL:X{フォークする} [ON]{を}
spoon
(n,0)
= nous:::TOOL: {スプーン}
bowl
(n,0)
= nous:::CONTAINER: {ボウル}
= nous:::UNIT,CONTAINER: {杯} [P(of)N]
bathroom
(n,0)
= nous:::ROOM: {浴室}
= nous:::ROOM: {トイレ}
toilet
(n,0)
= nous:::ROOM: {トイレ}
classroom
(n,0)
= nous:::ROOM: {教室}
restaurant
(n,0)
= nous:::SHOP: {レストラン}
supermarket
(n,0)
= nous:::SHOP: {スーパー}
museum
(n,0)
= nous:::FACILITY: {博物館}
= nous:::FACILITY: {美術館}
airport
(n,0)
= nous:::FACILITY: {空港}
motorcycle
(n,0)
= nous:::VEHICLE: {オートバイ}
banana
(n,0)
= nous:::FRUIT: {バナナ}
potato
(n,0)
= nous:::VEGETABLE: {じゃがいも}
tomato
(n,0)
= nous:::VEGETABLE: {トマト}
carrot
(n,0)
= nous:::VEGETABLE: {にんじん}
cheese
(n,0)
= nouc:::FOOD: {チーズ}
butter
(n,0)
= nouc:::FOOD: {バター}
sugar
(n,0)
= nouc:::SEASONING: {砂糖}
pepper
(n,0)
= nouc:::SEASONING: {こしょう}
noodle
(n,0)
= nous:::GRAIN: {麺}
sandwich
(n,0)
= nous:::DISH: {サンドイッチ}
pizza
(n,0)
= nous:::DISH: {ピザ}
cookie
(n,0)
= nous:::SWEETS: {クッキー}
chocolate
(n,0)
= nouc:::SWEETS: {チョコレート}
candy
(n,0)
= nouc:::SWEETS: {キャンディー}
nurse
(n,0)
= nous:::MEDIC: {看護師}
dentist
(n,0)
= nous:::MEDIC: {歯医者}
policeman
(n,9,policemen)
= nous:::OFFICIAL: {警察官}
firefighter
(n,0)
= nous:::LABORER: {消防士}
waiter
(n,0)
= nous:::LABORER: {ウエーター}
chef
(n,2)
= nous:::OCCUPATION: {シェフ}
= nous:::OCCUPATION: {料理長}
scientist
(n,0)
= nous:::SCIENTIST: {科学者}
uncle
(n,0)
= nous:::RELATIVE: {おじ}
aunt
(n,0)
= nous:::RELATIVE: {おば}
cousin
(n,0)
= nous:::RELATIVE: {いとこ}
grandmother
(n,0)
= nous:::RELATIVE: {祖母}
grandfather
(n,0)
= nous:::RELATIVE: {祖父}
grandson
(n,0)
= nous:::RELATIVE: {孫}
granddaughter
(n,0)
= nous:::RELATIVE: {孫娘}
nephew
(n,0)
= nous:::RELATIVE: {おい}
niece
(n,0)
= nous:::RELATIVE: {めい}
girlfriend
(n,0)
= nous:::ACQUAINTANCE: {恋人}
boyfriend
(n,0)
= nous:::ACQUAINTANCE: {恋人}
classmate
(n,0)
= nous:::ACQUAINTANCE: {同級生}
tourist
(n,0)
= nous:::CLIENT: {観光客}
passenger
(n,0)
= nous:::CLIENT: {乗客}
visitor
(n,0)
= nous:::CLIENT: {訪問者}
= nous:::CLIENT: {客}
lake
(n,0)
= nous:::WATERS: {湖}
birthday
(n,0)
= nous:::DAY: {誕生日}
wedding
(n,0)
= nous:::CEREMONY: {結婚式}
concert
(n,0)
= nous:::CEREMONY: {コンサート}
festival
(n,0)
= nous:::CEREMONY: {祭り}
headache
(n,0)
= nous:::ILLNESS: {頭痛}
fever
(n,0)
= nous:::ILLNESS: {熱}
flu
(n,0)
= nouc:::ILLNESS: {インフルエンザ}
stomachache
(n,0)
= nous:::ILLNESS: {腹痛}
toothache
(n,0)
= nous:::ILLNESS: {歯痛}
cheap
(a,00)
= adj::::A{安い}
fridge
(n,0)
= nous:::APPLIANCE: {冷蔵庫}
refrigerator
(n,0)
= nous:::APPLIANCE: {冷蔵庫}
beautifully
(adv)
= av1:::: {美しく}
attendance
(n,0)
= nouc:::ACTION: {出席}
setting
(n,0)
= nous:::METHOD: {設定}
= nous:::SCENERY: {舞台}
= nous:::METHOD,TECHNICAL: {設定}
#
# Words of letters, product descriptions, manuals and news.
leather
(n)
= nouc:::FABRIC: {革}
resign
(v,0000)
= ii1::::X{辞任する}
= it1::::I{辞める} [ON]{を}
# Verbs whose passive Japanese says with an intransitive verb of its own (a
# passive-only sense): was injured けがをした.
injure
(v,0000)
= it1::::I{傷つける} [ON]{を}
= it1:P:::X{けがをする}
# Words left in English: a verb the import took from a synonym of another sense
specialize
(v,0000)
= ii1::::X{専門にする}
# Noun phrases: an adjective that the import reads as a noun first.
boring
(a)
= adj::::V{退屈な}
(n)
=@nous:::ACTION: {ボーリング}
# Adverbs of frequency and degree that deny the verb as never does: the
# negation goes to the verb (めったにテレビを見ない, ほとんど眠れなかった).
seldom
(adv)
= av1:X::FREQUENCY: {めったに}
scarcely
(adv)
= av1:X::: {ほとんど}
# Instructions and products: what comes with a product.
warranty
(n,0)
= nous:::CONTRACT: {保証}

# Statements and noun phrases: things one carries, which the import leaves
# without a category of things (lost: なくした, not 失った).
credit card
(n,0)
= nous:::CARD,TOPICAL: {クレジットカード}

#
# News and numbers: what a report says rises and falls. Unemployment and
# inflation that go up or down are their rates (失業率が下がった); the state
# itself comes first.
unemployment
(n)
= nouc:::CONDITION: {失業}
= nouc:::RATIO: {失業率}
inflation
(n)
= nouc:::CHANGE: {インフレ}
= nouc:::RATIO: {インフレ率}

# Relative clauses: the words of the corpus sentences, as a lexicographer
# gives them. A prize is won (賞を取る).
prize
(n,0)
= nous:::THING: {賞}
(v,0000)
= it1::::X{大切にする} [ON]{を}
# Manuals and products: the cables that connect devices, and the
# program that shows web pages, whose windows are a program's.
cable
(n,0)
= nous:::OBJECT: {ケーブル}
browser
(n,0)
= nous:::SOFTWARE: {ブラウザ}
# Words of documentation and notices the bulk import lacks: what can be
# printed or grown, what is not trusted, and the simple latrine of a village.
printable
(a)
= adj::::V{印字可能な}
scalable
(a)
= adj::::V{拡張可能な}
untrusted
(a)
= adj::::A{信頼できない}
latrine
(n,0)
= nous:::FACILITY: {便所}
# Verbs of a class transfer asks about that the import alone gave: editing
# makes (its passive's agent takes によって), shrinking is a change of amount
# (by a number is how much).
edit
(v,1101)
= it1:::MAKING:X{編集する} [ON]{を}
(n,0)
=@nous:::ACTION: {編集}
shrink
(v,9900,shrank,shrunk)
= ii1:::AMOUNT_CHANGE:M{縮む}
= it1:::AMOUNT_CHANGE:X{縮小する} [ON]{を}
= it1:::AMOUNT_CHANGE:I{縮める} [ON]{を}

# Word choice in real text: senses the import ranks first that ordinary prose
# rarely means. A doe is entered without a plural, so that "does" reads as the
# verb only; a donation is something one makes (寄付をする), not money earned;
# a variant is a different form (変種), not a variant reading of a text; a
# volunteer is ボランティア, not the bookish 篤志家.
doe
(n)
= nous:::BEAST: {雌鹿}
donation
(n,0)
= nous:::ACTION: {寄付}
variant
(n,0)
= nous:::KIND: {変種}
volunteer
(n,0)
= nous:::HUMAN: {ボランティア}
= nous:::HUMAN: {志願者}
(v,0000)
=@ii1::::X{志願する}
=@it1::::I{進んで申し出る} [ON]{を}
extended family
(n,0)
= nous:::FAMILY: {大家族}
cost price
(n,0)
= nous:::FUNDS: {原価}
bank transfer
(n,0)
= nous:::ACTION: {銀行振込}
older sister
(n,0)
= nous:::SIBLING: {姉}
younger sister
(n,0)
= nous:::SIBLING: {妹}
older brother
(n,0)
= nous:::SIBLING: {兄}
younger brother
(n,0)
= nous:::SIBLING: {弟}

# Word senses: a noun whose everyday English sense is not the Japanese thing
# its spelling also names (for their sake: ため; the rice wine second).
sake
(n,0)
= nous:::PURPOSE: {ため}
= nous:::PURPOSE: {ため} [P(of)N]
= nous:::ALCOHOL: {日本酒}
terms and conditions
(n,p)
= noup:::CONTRACT: {条件}
# A log of a program is ログ in a technical sentence; to log a thing is to
# record it (記録する), not the import's first sense, felling trees.
log
(n,0)
= nous:::WOOD: {丸太}
= nous:::WOOD: {薪}
= nous:::DOCUMENT,TOPICAL: {記録}
= nous:::DOCUMENT,TECHNICAL,TOPICAL: {ログ}
(v,0000)
=@it1::::X{記録する} [ON]{を}
#
# Currencies counted as units (10 euro, 100 euros: 10ユーロ), as dollar and yen
# are; the import read euro as a plain noun (10のユーロ).
euro
(n,9,euros)
= nous:::UNIT,MEASURE: {ユーロ}
#
# Word senses in real text: a work made from another is a creation, not
# labour (派生物, not 派生仕事).
derivative work
(n,0)
= nous:::WORK: {派生物}

# Senses of documentation and everyday prose: words
# the import read in a rare or special sense first (a tutor as a private
# teacher only, sponsorship as a tie-up, matching as of a pair, compress as
# summing up, a setup as an organisation; forums as an unknown word, the
# import knowing only the plural fora).
tutor
(n,0)
= nous:::EDUCATOR: {家庭教師}
= nous:::DOCUMENT,TECHNICAL,TOPICAL: {入門}
(v,0000)
= it1::::X{個人指導する} [ON]{を}
sponsorship
(n,0)
= nouc:::HELP,DIRECTED: {支援}
= nouc:::HELP,DIRECTED: {後援}
copying
(n,0)
=$nouc:::ACTION: {複製}
=$nouc:::ACTION: {複写}
setup
(n,0)
= nous:::METHOD: {構成}
= nous:::ACTION: {準備}
= nous:::METHOD,TECHNICAL: {設定}
# A licence's defined terms, capitalised inside its sentences (this License,
# the Package): entered in that case, as names of programs are, so that the
# lowercase words keep their own readings.
License
(n,0)
= nous:::DOCUMENT,TOPICAL: {ライセンス}
Licence
(n,0)
= nous:::DOCUMENT,TOPICAL: {ライセンス}
Package
(n,0)
= nous:::SOFTWARE: {パッケージ}
forum
(n,0)
= nous:::MEETING,TOPICAL: {フォーラム}
= nous:::MEETING,TOPICAL: {討論会}
medical care
(n)
= nouc:::TREATMENT: {医療}
compress
(v,0000)
= it1::::X{圧縮する} [ON]{を}
= it1::::X{要約する} [ON]{を}
(n,0)
=@nous:::MEDICINE: {湿布}
matching
(a)
= adj::::O{お揃いの}
= adj:::TECHNICAL:X{一致する}
colon
(n,0)
= nous:::ORGAN: {大腸}
= nous:::WORD,TECHNICAL: {コロン}
differently
(adv)
= av1:::: {違うように}
#
# Nouns that documentation and everyday prose also use as verbs, most often
# in commands (bookmark this page, pipe the output to less, ditch the car):
# the verb reading lets a sentence that opens with one parse as an
# imperative; the import knew these words as nouns only, or only in a rare
# verb sense (pipe as shouting, cache as hoarding).
bookmark
(n,0)
= nous:::DOCUMENT: {ブックマーク}
= nous:::STATIONERY: {栞}
(v,0000)
=@it1::::X{ブックマークする} [ON]{を}
cache
(n,0)
= nous:::SOFTWARE,TECHNICAL: {キャッシュ}
(v,0000)
=@it1::::X{キャッシュする} [ON]{を}
pipe
(n,0)
= nous:::OBJECT: {パイプ}
= nous:::OBJECT: {管}
(v,0000)
=@it1::::R{送る} [ON]{を}
=@it1:::TECHNICAL:S{パイプで渡す} [ON]{を}
track
(n,0)
= nous:::ROUTE: {トラック}
= nous:::ROUTE: {跡}
= nous:::ROUTE: {線路}
(v,0000)
=@it1::::X{追跡する} [ON]{を}
ditch
(n,0)
= nous:::LAND: {溝}
(v,0000)
=@it1::::I{捨てる} [ON]{を}
segment
(n,0)
= nous:::PORTION: {部分}
= nous:::PORTION: {切片}
= nous:::PORTION,TECHNICAL: {セグメント}
(v,0000)
=@it1::::X{分割する} [ON]{を}
#
# Verbs the import lacks, formed from an adjective or with un- (thicken the
# sauce, unscrew the lid): without them a command that opens with one reads
# as an unknown noun before its object.
thicken
(v,0000)
= it1::::X{濃くする} [ON]{を}
= ii1::::R{濃くなる}
sweeten
(v,0000)
= it1::::X{甘くする} [ON]{を}
unscrew
(v,0000)
= it1::::S{外す} [ON]{を}
unzip
(v,0000)
= it1::::I{開ける} [ON]{を}
= it1:::TECHNICAL:X{解凍する} [ON]{を}
unveil
(v,0000)
= it1::::X{公開する} [ON]{を}
stow
(v,0000)
= it1::::W{しまう} [ON]{を}
unbox
(v,0000)
= it1::::S{箱から出す} [ON]{を}
decouple
(v,0000)
= it1::::S{切り離す} [ON]{を}
uncouple
(v,0000)
= it1::::S{切り離す} [ON]{を}
upend
(v,0000)
= it1::::S{ひっくり返す} [ON]{を}
retouch
(v,0000)
= it1::::X{修正する} [ON]{を}
#
# Tools and fastenings named for what they do to a thing, used as verbs in
# instructions (hammer the nail, rope the box, grease the axle); the import
# knew the nouns only.
hammer
(n,0)
= nous:::TOOL: {ハンマー}
= nous:::TOOL: {金槌}
(v,0000)
=@it1::::K{たたく} [ON]{を}
mop
(n,0)
= nous:::TOOL: {モップ}
(v,0000)
=@it1::::K{モップで拭く} [ON]{を}
knot
(n,0)
= nous:::SHAPE: {結び目}
= nous:::UNIT,MEASURE: {ノット}
(v,0000)
=@it1::::B{結ぶ} [ON]{を}
clamp
(n,0)
= nous:::TOOL: {クランプ}
(v,0000)
=@it1::::X{固定する} [ON]{を}
rope
(n,0)
= nous:::MATERIAL: {ロープ}
= nous:::MATERIAL: {縄}
(v,0000)
=@it1::::R{ロープで縛る} [ON]{を}
strap
(n,0)
= nous:::OBJECT: {ストラップ}
(v,0000)
=@it1::::R{ひもで縛る} [ON]{を}
grease
(n,0)
= nouc:::CHEMICAL: {グリース}
= nouc:::CHEMICAL: {脂}
(v,0000)
=@it1::::R{油を塗る} [ON]{に}
layer
(n,0)
= nous:::SHAPE: {層}
(v,0000)
=@it1::::I{重ねる} [ON]{を}

# Units of text and data that a number counts by their own name (10 bytes:
# 10バイト, not バイトを10つ).
byte
(n,0)
= nous:::MEASURE: {バイト}
= nous:::MEASURE,TECHNICAL: {バイト}
= nous:::UNIT,MEASURE: {バイト}
# Its multiples, and the symbols of units that software text writes after a
# number (64 KiB, 2 GB, 500 ms, 10 km): each counted by its own name.
kilobyte
(n,0)
= nous:::UNIT,MEASURE: {キロバイト}
megabyte
(n,0)
= nous:::UNIT,MEASURE: {メガバイト}
gigabyte
(n,0)
= nous:::UNIT,MEASURE: {ギガバイト}
terabyte
(n,0)
= nous:::UNIT,MEASURE: {テラバイト}
kB
(n)
= nous:::UNIT,MEASURE: {kB}
KB
(n)
= nous:::UNIT,MEASURE: {KB}
MB
(n)
= nous:::UNIT,MEASURE: {MB}
GB
(n)
= nous:::UNIT,MEASURE: {GB}
TB
(n)
= nous:::UNIT,MEASURE: {TB}
KiB
(n)
= nous:::UNIT,MEASURE: {KiB}
MiB
(n)
= nous:::UNIT,MEASURE: {MiB}
GiB
(n)
= nous:::UNIT,MEASURE: {GiB}
TiB
(n)
= nous:::UNIT,MEASURE: {TiB}
km
(n)
= nous:::UNIT,MEASURE: {km}
ms
(n)
= nous:::UNIT,TIME_UNIT: {ミリ秒}
ns
(n)
= nous:::UNIT,TIME_UNIT: {ナノ秒}
# Units of time documentation shortens, counted as the whole words are (30
# secs: 30秒).
sec
(n,0)
= nous:::UNIT,TIME_UNIT: {秒}
msec
(n,0)
= nous:::UNIT,TIME_UNIT: {ミリ秒}
usec
(n,0)
= nous:::UNIT,TIME_UNIT: {マイクロ秒}
nsec
(n,0)
= nous:::UNIT,TIME_UNIT: {ナノ秒}
millisec
(n,0)
= nous:::UNIT,TIME_UNIT: {ミリ秒}
microsec
(n,0)
= nous:::UNIT,TIME_UNIT: {マイクロ秒}
nanosec
(n,0)
= nous:::UNIT,TIME_UNIT: {ナノ秒}
mins
(n)
= noup:::UNIT,TIME_UNIT: {分}
silently
(adv)
= av1:::: {黙って}
= av1:::: {静かに}
actively
(adv)
= av1:::: {積極的に}
= av1:::: {活発に}
individually
(adv)
= av1:::: {個別に}
additionally
(adv)
= av1:::: {さらに}
# A choice a program offers on its command line or in its settings; the
# everyday choice stays first.
option
(n,0)
= nous:::ACTION: {選択}
= nous:::METHOD,TECHNICAL: {オプション}
# To e-mail is to send by e-mail: a verb of two objects as send is (e-mail
# them the file, you will be e-mailed a key); email is its spelling too.
e-mail
(v,0000)
= it2::::R{メールで送る} ([QN]{に})[ON]{を}
= it1::::R{メールを送る} [ON<HUMAN,ORGANIZATION>]{に}

# Nouns of a wish, a leave or a pull to act, whose to-infinitive says what
# it is to do (the motivation to keep working, permission to copy, the
# temptation to guess).
motivation
(n,0)
= nous:::PURPOSE,INFINITIVAL: {意欲}
= nous:::PURPOSE,INFINITIVAL: {動機}
permission
(n,0)
= nous:::RIGHT,INFINITIVAL: {許可}
temptation
(n,0)
= nous:::DESIRE,INFINITIVAL: {誘惑}
# Words of documentation whose import reads them otherwise: blank describes
# first (a blank window, blank pages: 空白の, not the noun's 空欄 before a
# noun); detecting is the detection of something, not a radio's demodulation.
blank
(a)
= adj::::O{空白の}
(n,0)
=@nous:::LANGUAGE: {空欄}
=@nous:::LANGUAGE: {余白}
=@nous:::LANGUAGE,TECHNICAL: {空白}
(v,0000)
=@it1::::X{空にする} [ON]{を}
detecting
(n,0)
= nous:::ACTION: {検出}
# Words of software's documentation the import knows only in their everyday
# sense: their technical sense beside it (a program's binding to a language,
# the portability of code, a document's describing a program).
document
(n,0)
= nous:::DOCUMENT,TOPICAL: {文書}
= nous:::DOCUMENT,TOPICAL: {書類}
= nous:::DOCUMENT,TOPICAL: {ドキュメント}
(v,0000)
=@it1::::X{記録する} [ON]{を}
=@it1:::TECHNICAL:X{説明する} [ON]{を}
manipulate
(v,0000)
= it1::::W{使う} [ON]{を}
= it1::::S{ごまかす} [ON]{を}
= it1::::R{操る} [ON]{を}
= it1:::TECHNICAL:X{操作する} [ON]{を}
binding
(n,0)
= nous:::PROPERTY: {背表紙}
= nous:::SOFTWARE,TECHNICAL: {バインディング}
modification
(n,0)
= nous:::ACTION: {修正}
= nous:::ACTION,TECHNICAL: {変更}
portability
(n,0)
= nous:::PROPERTY: {ポータビリティ}
= nous:::PROPERTY,TECHNICAL: {移植性}
custom
(n,0)
= nous:::ACTION: {習慣}
= nous:::ACTION: {風俗}
= nous:::PROPERTY,TECHNICAL,EVERYDAY: {カスタム}
(a)
=@adj::::O{特注の}
=@adj:::TECHNICAL:O{カスタムの}
locally
(adv)
= av1:::TECHNICAL: {ローカルに}
= av1:::: {地元で}
upstream
(a)
= adj:::TECHNICAL:O{開発元の}
= adj::::O{上流の}
(adv)
=@av1:::TECHNICAL: {開発元で}
=@av1:::: {上流に}
index
(n,9,indices)
= nous:::RELATION: {索引}
= nous:::RELATION,TECHNICAL,EVERYDAY: {インデックス}
(v,0000)
=@it1::::I{索引を付ける} [ON]{に}
=@it1:::TECHNICAL:X{インデックス付けする} [ON]{を}
ref
(n,2)
= nous:::SOFTWARE,TECHNICAL: {参照}
= nous:::HUMAN: {審判}
stash
(v,0000)
= it1:::TECHNICAL:X{退避する} [ON]{を}
= it1::::S{隠す} [ON]{を}
= it1::::M{しまい込む} [ON]{を}
(n,0)
=@nous:::LOCATION: {隠し場所}
# typically says what is usual, as usually does: 通常 (the documentation's
# word: 通常、PATTERNSを引用符で囲む); 典型的に (as a type shows it) stays.
typically
(adv)
= av1:::FREQUENCY: {通常}
= av1:::: {典型的に}
# An order named by a noun is an adverb with に: アルファベット順に並べる.
alphabetically
(adv)
= av1:::: {アルファベット順に}
# Everyday senses. A receipt is first the paper (領収書), the
# plural works what a person has made (作品), the licence's works 著作物;
# compounds of everyday prose whose parts would not give their Japanese.
receipt
(n,0)
= nous:::DOCUMENT: {領収書}
= nouc:::ACTION: {受領}
works
(n,9,works)
= nous:::WORK: {作品}
= nous:::WORK,TECHNICAL: {著作物}
medical help
(n)
= nouc:::TREATMENT: {医療}
teacher training
(n,0)
= nous:::STUDY: {教員研修}
demonstration school
(n,0)
= nous:::SCHOOL: {模範校}
tax return
(n,0)
= nous:::DOCUMENT: {確定申告}
one-time
(a)
= adj::::O{1回限りの}
# The name of a program's window, written with capitals as a name is.
Command Prompt
(n,0)
= nous:::SOFTWARE: {コマンドプロンプト}
# A fee is paid as a price is; a ward of a hospital is a room of its own.
fee
(n,0)
= nous:::FUNDS,PRICE: {料金}
= nous:::FUNDS,PRICE: {手数料}
maternity ward
(n,0)
= nous:::ROOM: {産科病棟}
member of the public
(n,9,members of the public)
= nous:::HUMAN: {一般の人}
teaching method
(n,0)
= nous:::METHOD: {教え方}
# Verbs of hindering that the import gives without the feature: what the object
# is kept from doing (prohibit users from changing it: 変更するのを禁止する).
prohibit
(v,0000)
= it1:::HINDERING:X{禁止する} [ON]{を}
hinder
(v,0000)
= it1:::HINDERING:I{妨げる} [ON]{を}
# Words the import gives a loanword or a rare sense first.
temporarily
(adv)
= av1:::: {一時的に}
explicitly
(adv)
= av1:::: {明示的に}
= av1:::: {はっきりと}
implicitly
(adv)
= av1:::: {暗黙的に}
= av1:::: {暗に}
dynamically
(adv)
= av1:::: {動的に}
poorly
(adv)
= av1:::: {不十分に}
= av1:::: {悪く}
(a)
=@adj::::A{具合が悪い}
contiguous
(a)
= adj::::V{連続的な}
= adj::::O{隣接の}
pseudo
(a)
= adj::::V{疑似的な}
specially
(adv)
= av1:::: {特別に}
= av1:::: {わざわざ}
correctly
(adv)
= av1:::: {正しく}
reset
(v,0004)
= it1::::X{リセットする} [ON]{を}
= it1::::S{設定し直す} [ON]{を}
(n,0)
=@nous:::ACTION: {リセット}
ancestor
(n,0)
= nous:::RELATIVE: {祖先}
= nous:::RELATIVE: {先祖}
beginner
(n,0)
= nous:::LEARNER: {初心者}
mandatory
(a)
= adj::::O{必須の}
(n,0)
=@nous:::CONDITION: {必須}
# Opening a sentence, finally puts the last step of a list (最後に); inside
# it, it tells that something came at last (ついに).
Finally
(adv)
= av1:::: {最後に}
# Words of software documentation whose everyday sense comes first and whose
# technical sense a technical unit chooses (a kernel of grain, of an operating
# system; a stack of papers, of a program).
architecture
(n,0)
= nous:::BUILDING: {建築}
= nous:::SOFTWARE,TECHNICAL: {アーキテクチャ}
implementation
(n,0)
= nous:::ACTION: {実施}
= nous:::SOFTWARE,TECHNICAL: {実装}
terminal
(n,0)
= nous:::FACILITY: {ターミナル}
= nous:::TOOL,TECHNICAL: {端末}
kernel
(n,0)
= nous:::IDEA: {核心}
= nous:::SOFTWARE,TECHNICAL: {カーネル}
platform
(n,0)
= nous:::FIXTURE: {台}
= nous:::FIXTURE: {演壇}
= nous:::SOFTWARE,TECHNICAL: {プラットフォーム}
stack
(n,0)
= nous:::OBJECT: {山}
= nous:::SOFTWARE,TECHNICAL: {スタック}
logging
(n,0)
= nous:::ACTION: {伐採}
= nous:::ACTION,TECHNICAL: {ログ記録}
destination
(n,0)
= nous:::LOCATION: {目的地}
= nous:::LOCATION,TECHNICAL: {コピー先}
startup
(n,0)
= nous:::COMPANY: {新興企業}
= nous:::ACTION,TECHNICAL: {起動時}
skip
(v,9909,skipped,skipped,skipping)
= it1::::S{飛ばす} [ON]{を}
= it1:::TECHNICAL,HANDLING:X{スキップする} [ON]{を}
= ii1::::I{跳ねる}
(n,0)
=@nous:::ACTION: {跳躍}
handling
(n,0)
= nous:::ACTION: {取り扱い}
= nous:::ACTION,TECHNICAL: {処理}
inaccessible
(a)
= adj::::A{近づきがたい}
= adj:::TECHNICAL:A{アクセスできない}
binary
(a)
= adj::::O{2進の}
= adj:::TECHNICAL:O{バイナリの}
(n,0)
=@nous:::SPACE: {2進法}
=@nous:::SOFTWARE,TECHNICAL: {バイナリ}
font
(n,0)
= nous:::LANGUAGE: {字体}
= nous:::LANGUAGE,TECHNICAL: {フォント}
synchronous
(a)
= adj::::O{同時の}
= adj:::TECHNICAL:O{同期の}
sorting
(n,0)
= nous:::CHANGE: {選別}
= nous:::ACTION,TECHNICAL: {ソート}
hex
(a)
= adj::::O{16進の}
(n,0)
=@nous:::LANGUAGE: {16進}
skeleton
(n,0)
= nous:::BODY: {骸骨}
= nous:::IDEA: {骨格}
= nous:::SOFTWARE,TECHNICAL: {スケルトン}
traverse
(v,0000)
= it1::::R{横切る} [ON]{を}
= it1:::TECHNICAL:R{たどる} [ON]{を}
digit
(n,0)
= nous:::NUMERAL: {数字}
= nous:::BODY: {指}
= nous:::NUMERAL,TECHNICAL: {桁}
monitor
(n,0)
= nous:::MACHINE: {モニター}
(v,0000)
=@it1::::X{監視する} [ON]{を}
tick
(n,0)
= nous:::SOUND: {カチカチという音}
= nous:::SIGN: {チェックマーク}
= nous:::SMALL_ANIMAL: {だに}
= nous:::MOMENT,TECHNICAL: {ティック}
(v,0000)
=@it1::::X{チェックする} [ON]{を}
transformation
(n,0)
= nous:::CHANGE: {変形}
= nous:::CHANGE: {変態}
= nous:::CHANGE,TECHNICAL: {変換}
foreground
(n,0)
= nous:::POSITION: {前景}
= nous:::POSITION,TECHNICAL: {フォアグラウンド}
separator
(n,0)
= nous:::SIGN: {仕切り}
= nous:::MACHINE: {分離器}
= nous:::SIGN,TECHNICAL: {区切り文字}
padding
(n,0)
=$nous:::THING: {詰め物}
=$nous:::THING: {水増し}
=$nous:::INFORMATION,TECHNICAL: {パディング}
alignment
(n,0)
= nous:::ORGANIZATION: {照準}
= nous:::ORGANIZATION: {整列}
= nous:::ORGANIZATION: {同調}
= nous:::CONDITION,TECHNICAL: {整列}
truncation
(n,0)
= nous:::PROPERTY: {短縮}
= nous:::ACTION,TECHNICAL: {切り詰め}
queue
(n,0)
= nous:::ORGANIZATION: {列}
= nous:::ORGANIZATION: {行列}
= nous:::ORGANIZATION: {辮髪}
= nous:::ORGANIZATION: {待ち行列}
= nous:::SOFTWARE,TECHNICAL: {キュー}
(v,0000)
=@ii1::::B{並ぶ}
heap
(n,0)
= nous:::ORGANIZATION: {堆積}
= nous:::ORGANIZATION: {塚}
= nous:::ORGANIZATION: {山}
= nous:::ORGANIZATION: {積み重ね}
= nous:::ORGANIZATION: {重ね}
= nous:::ORGANIZATION: {ヒープ}
= nous:::SOFTWARE,TECHNICAL: {ヒープ}
(v,0000)
=@it1::::I{浴びせかける} [ON]{を}
=@it1::::I{浴びせ掛ける} [ON]{を}
pointer
(n,0)
= nous:::LANGUAGE: {指針}
= nous:::LANGUAGE: {指し棒}
= nous:::LANGUAGE: {教鞭}
= nous:::LANGUAGE: {文字さし}
= nous:::LANGUAGE: {ポインタ}
= nous:::INFORMATION,TECHNICAL: {ポインタ}
descriptor
(n,0)
= nous:::WORD: {記述語}
= nous:::INFORMATION,TECHNICAL: {記述子}
port
(n,0)
= nous:::LOCATION: {港}
= nous:::LOCATION: {ポート}
= nous:::LOCATION: {左舷}
= nous:::LOCATION: {ポートワイン}
= nous:::LOCATION,TECHNICAL: {ポート}
(a)
=@adj::::O{左舷の}
protocol
(n,0)
= nous:::LANGUAGE: {議定書}
= nous:::LANGUAGE: {プロトコル}
= nous:::METHOD,TECHNICAL: {プロトコル}
packet
(n,0)
= nous:::ORGANIZATION: {包み}
= nous:::ORGANIZATION: {小包}
= nous:::ORGANIZATION: {パケット}
= nous:::INFORMATION,TECHNICAL: {パケット}
payload
(n,0)
= nous:::OBJECT: {積み荷}
= nous:::INFORMATION,TECHNICAL: {ペイロード}
hash
(n,0)
= nous:::DISH: {ハッシュドビーフ}
= nous:::SIGN: {井桁}
= nous:::INFORMATION,TECHNICAL: {ハッシュ}
(v,0000)
=@it1::::M{刻む} [ON]{を}
=@it1:::TECHNICAL:X{ハッシュ化する} [ON]{を}
signature
(n,0)
= nous:::LANGUAGE: {サイン}
= nous:::LANGUAGE: {署名}
= nous:::INFORMATION,TECHNICAL: {署名}
proxy
(n,0)
= nous:::HUMAN: {代理}
= nous:::HUMAN: {プロキシ}
= nous:::HUMAN: {プロクシ}
= nous:::SOFTWARE,TECHNICAL: {プロキシ}
gateway
(n,0)
= nous:::LOCATION: {入り口}
= nous:::COMPUTER,TECHNICAL: {ゲートウェイ}
partition
(n,0)
= nous:::ACTION: {分割}
= nous:::FIXTURE: {間仕切り}
= nous:::PORTION,TECHNICAL: {パーティション}
(v,0000)
=@it1::::I{隔てる} [ON]{を}
=@it1::::R{仕切る} [ON]{を}
=@it1::::I{距てる} [ON]{を}
hunk
(n,0)
= nous:::HUMAN: {色男}
= nous:::PORTION,TECHNICAL: {ハンク}
dependency
(n,0)
= nous:::CONDITION: {依存}
= nous:::AREA: {属領}
= nous:::CONDITION,TECHNICAL: {依存関係}
preference
(n,0)
= nous:::FEELING: {好み}
= nous:::FEELING: {選択}
= nous:::FEELING: {優先}
= nous:::FEELING: {依怙贔屓}
= nous:::METHOD,TECHNICAL: {設定}
rename
(v,0000)
= it1::::X{改名する} [ON]{を}
= it1::::X{改称する} [ON]{を}
= it1:::TECHNICAL:X{名前を変更する} [ON]{を}
reload
(v,0000)
= it1::::S{入れ直す} [ON]{を}
= it1::::X{リロードする} [ON]{を}
= it1:::TECHNICAL:X{再読み込みする} [ON]{を}
terminate
(v,0000)
= it1::::R{打ち切る} [ON]{を}
= it1::::I{止める} [ON]{を}
= it1::::S{消す} [ON]{を}
= it1::::X{解約する} [ON]{を}
= it1::::X{解雇する} [ON]{を}
= it1:::TECHNICAL:X{終了する} [ON]{を}
indent
(v,0000)
= it1::::S{凹ます} [ON]{を}
= it1::::I{凹ませる} [ON]{を}
= it1:::TECHNICAL:X{インデントする} [ON]{を}
(n,0)
=@nous:::DOCUMENT,TOPICAL: {インデント}
flush
(n,0)
= nous:::TIME: {フラッシュ}
(v,0000)
=@ii1::::R{火照る}
=@it1:::TECHNICAL:X{フラッシュする} [ON]{を}
(a)
=@adj::::O{同一平面上の}
=@adj::::O{同一平面の}
echo
(n,1)
= nous:::PROPERTY: {反響}
= nous:::PROPERTY: {エコー}
= nous:::PROPERTY: {こだま}
= nous:::PROPERTY: {やまびこ}
(v,0000)
=@ii1::::K{響く}
=@it1:::TECHNICAL:X{エコーする} [ON]{を}
decrypt
(v,0000)
= it1::::X{解読する} [ON]{を}
= it1:::TECHNICAL:X{復号する} [ON]{を}
pad
(n,0)
= nous:::PAPER: {パッド}
= nous:::PAPER: {肉球}
(v,0000)
=@it1::::X{刺繍する} [ON]{を}
=@it1:::TECHNICAL:I{埋める} [ON]{を}
chop
(v,0000)
= it1::::R{ぶっ切る} [ON]{を}
= it1::::R{打っ切る} [ON]{を}
= it1::::R{ぶった切る} [ON]{を}
= it1:::TECHNICAL:I{切り詰める} [ON]{を}
(n,0)
=@nous:::CONDITION: {コートレット}
=@nous:::CONDITION: {チョップ}
spawn
(v,0000)
= it1::::I{産みつける} [ON]{を}
= it1::::I{産み付ける} [ON]{を}
= it1::::I{生みつける} [ON]{を}
= it1:::TECHNICAL:X{生成する} [ON]{を}
(n,0)
=@nous:::ANIMAL: {卵}
upgrade
(n,0)
= nous:::LAND: {改善}
= nous:::LAND: {改良}
= nous:::LAND: {アップグレード}
= nous:::ACTION,TECHNICAL: {アップグレード}
(v,0000)
=@it1::::X{改善する} [ON]{を}
=@it1::::X{改良する} [ON]{を}
=@it1:::TECHNICAL:X{アップグレードする} [ON]{を}
fetch
(v,0000)
= it1::::R{持ち帰る} [ON]{を}
= it1:::TECHNICAL:X{取得する} [ON]{を}
(n,0)
=@nous:::ACTION: {フェッチ}
=@nous:::ACTION: {参照アクセス}
tag
(n,0)
= nous:::LANGUAGE: {タグ}
= nous:::LANGUAGE: {鬼ごっこ}
= nous:::LANGUAGE: {おにごっこ}
= nous:::LANGUAGE: {鬼事}
= nous:::LANGUAGE: {鬼遊び}
(v,0000)
=@it1::::R{ラベルを貼る} [ON]{を}
=@it1:::TECHNICAL:I{タグを付ける} [ON]{を}
revert
(v,0000)
= ii1:::move:R{戻る}
= ii1:::move:R{帰る}
= it1:::TECHNICAL:S{元に戻す} [ON]{を}
deprecate
(v,0000)
= it1::::X{非難する} [ON]{を}
= it1:::TECHNICAL,RESULTING:X{非推奨とする} [ON]{を}
wrapper
(n,0)
= nous:::CLOTHING: {包装紙}
= nous:::SOFTWARE,TECHNICAL: {ラッパー}
licensed
(a)
= adj::::I{認可されている}
= adj:::TECHNICAL:I{ライセンスされている}
map
(n,0)
= nous:::DOCUMENT: {地図}
= nous:::FIGURE,TECHNICAL: {マップ}
(v,9909,mapped,mapped,mapping)
= it1::::K{地図に描く} [ON]{を}
= it1:::TECHNICAL:I{対応付ける} [ON]{を}
tracker
(n,0)
= nous:::HUMAN: {追跡者}
= nous:::SOFTWARE,TECHNICAL: {トラッカー}
checkout
(n,0)
= nous:::FIXTURE: {レジ}
= nous:::ACTION,TECHNICAL,EVERYDAY: {チェックアウト}
helper
(n,0)
= nous:::HUMAN: {手伝い}
= nous:::SOFTWARE,TECHNICAL,EVERYDAY: {ヘルパー}
corruption
(n,0)
= nous:::CONDITION: {腐敗}
= nous:::CONDITION: {堕落}
= nous:::CONDITION,TECHNICAL,EVERYDAY: {破損}
corrupt
(a)
= adj::::I{腐敗している}
= adj:::TECHNICAL,EVERYDAY:I{破損している}
(v,0000)
= it1::::I{堕落させる} [ON]{を}
= it1:::TECHNICAL,EVERYDAY:I{破損させる} [ON]{を}
corrupted
(a)
= adj::::I{腐敗している}
= adj:::TECHNICAL,EVERYDAY:I{破損している}
interpreter
(n,0)
= nous:::HUMAN: {通訳}
= nous:::SOFTWARE,TECHNICAL,EVERYDAY: {インタープリタ}
watchdog
(n,0)
= nous:::HUMAN: {監視人}
= nous:::SOFTWARE,TECHNICAL: {ウォッチドッグ}
export
(v,0000)
= it1::::X{輸出する} [ON]{を}
= it1:::TECHNICAL:X{エクスポートする} [ON]{を}
(n,0)
=@nous:::ACTION: {輸出}
=@nous:::OBJECT: {輸出品}
=@nous:::ACTION,TECHNICAL: {エクスポート}
import
(n,0)
= nous:::ACTION: {輸入}
= nous:::OBJECT: {輸入品}
= nous:::ACTION,TECHNICAL: {インポート}
(v,0000)
=@it1::::X{輸入する} [ON]{を}
=@it1:::TECHNICAL:X{インポートする} [ON]{を}
purge
(v,0000)
= it1::::I{浄める} [ON]{を}
= it1::::I{清める} [ON]{を}
= it1:::TECHNICAL:X{完全に削除する} [ON]{を}
(n,0)
=@nous:::ACTION: {パージ}
=@nous:::ACTION: {粛清}
poll
(n,0)
= nous:::IDEA: {ポール}
= nous:::IDEA: {投票}
= nous:::IDEA: {ポル}
(v,0000)
=@it1::::X{投票する} [ON]{を}
=@it1:::TECHNICAL:X{ポーリングする} [ON]{を}
redirect
(v,0000)
= it1::::X{再指示する} [ON]{を}
= it1:::TECHNICAL:X{リダイレクトする} [ON]{を}
allocate
(v,0000)
= it1::::X{配置する} [ON]{を}
= it1::::K{取り置く} [ON]{を}
= it1:::TECHNICAL:I{割り当てる} [ON]{を}
sync
(v,1101)
= it1::::X{シンクロナイズする} [ON]{を}
= it1::::X{同期する} [ON]{を}
= it1:::TECHNICAL:X{同期する} [ON]{を}
optional
(a)
= adj::::V{任意な}
= adj::::V{随意な}
= adj::::V{随意的な}
= adj:::TECHNICAL:O{任意の}
global
(a)
= adj::::V{世界的な}
= adj::::V{グローバルな}
= adj::::O{万国の}
= adj::::O{地球規模の}
= adj:::TECHNICAL:V{グローバルな}
static
(a)
= adj::::V{スタチックな}
= adj::::V{スタティックな}
= adj::::O{空電の}
= adj:::TECHNICAL:V{静的な}
(n,0)
=@nous:::EVENT: {雑音}
=@nous:::EVENT: {スタチック}
=@nous:::EVENT: {スタティック}
dynamic
(a)
= adj::::V{ダイナミックな}
= adj::::V{力動的な}
= adj::::V{動的な}
= adj:::TECHNICAL:V{動的な}
(n,0)
=@nous:::PURPOSE: {ダイナミック}
graphical
(a)
= adj::::V{グラフィカな}
= adj::::V{グラフィカルな}
= adj:::TECHNICAL:V{グラフィカルな}
unsigned
(a)
= adj::::O{無名の}
= adj::::O{無署名の}
= adj::::O{無銘の}
= adj:::TECHNICAL:O{符号なしの}
obsolete
(a)
= adj::::A{古臭い}
= adj::::A{古くさい}
= adj:::TECHNICAL:0{廃止された}
(v,0000)
=@it1::::X{廃止する} [ON]{を}
canonical
(a)
= adj::::V{規範的な}
= adj:::TECHNICAL:O{正規の}
banner
(n,0)
= nous:::SIGN: {旗}
= nous:::SIGN: {横断幕}
threshold
(n,0)
= nous:::TIME: {敷居}
= nous:::TIME: {閾値}
= nous:::NUMERAL,TECHNICAL: {しきい値}
priority
(n,0)
= nous:::CONDITION: {優先}
= nous:::CONDITION: {優先権}
= nous:::RANK,TECHNICAL: {優先度}
thread
(v,0000)
= it1::::R{織る} [ON]{を}
= it1::::M{編む} [ON]{を}
(n,0)
=@nous:::MATERIAL: {糸}
=@nous:::SOFTWARE,TECHNICAL: {スレッド}
domain
(n,0)
= nous:::CONDITION: {領域}
= nous:::CONDITION: {始域}
= nous:::CONDITION: {定義域}
= nous:::CONDITION: {ドメイン}
= nous:::SOFTWARE,TECHNICAL: {ドメイン}
mask
(v,0000)
= it1::::S{おおい隠す} [ON]{を}
= it1::::S{覆いかくす} [ON]{を}
= it1::::S{覆い隠す} [ON]{を}
= it1:::TECHNICAL:X{マスクする} [ON]{を}
(n,0)
=@nous:::CLOTHING: {仮面}
=@nous:::CLOTHING: {マスク}
=@nous:::CLOTHING: {覆面}
=@nous:::CLOTHING: {お面}
=@nous:::CLOTHING: {面形}
=@nous:::INFORMATION,TECHNICAL: {マスク}
pane
(n,0)
= nous:::MATERIAL: {窓ガラス}
= nous:::PORTION,TECHNICAL: {ペイン}
icon
(n,0)
= nous:::LANGUAGE: {偶像}
= nous:::LANGUAGE: {アイコン}
= nous:::LANGUAGE: {聖像}
= nous:::LANGUAGE: {イコン}
= nous:::SIGN,TECHNICAL: {アイコン}
border
(n,0)
= nous:::LOCATION: {国境}
= nous:::LOCATION: {境界}
= nous:::LOCATION: {国界}
= nous:::LOCATION: {地境}
= nous:::SHAPE,TECHNICAL: {枠線}
(v,0000)
=@it1::::M{囲む} [ON]{を}
console
(n,0)
= nous:::FURNITURE: {ゲーム機}
= nous:::COMPUTER,TECHNICAL: {コンソール}
(v,0000)
=@it1::::I{慰める} [ON]{を}
=@it1::::R{労る} [ON]{を}
usage
(n,0)
= nous:::ACTION: {使い方}
= nous:::ACTION: {用法}
= nous:::ACTION,TECHNICAL: {使用方法}
highlight
(n,0)
= nous:::EVENT: {ハイライト}
(v,0000)
=@it1::::X{強調する} [ON]{を}
=@it1:::TECHNICAL:X{強調表示する} [ON]{を}
highlighting
(n,0)
= nous:::ACTION: {強調}
= nous:::ACTION,TECHNICAL: {強調表示}
terse
(a)
= adj::::V{ぶっきらぼうな}
= adj:::TECHNICAL:V{簡潔な}
offset
(n,0)
= nous:::QUANTITY: {相殺}
= nous:::NUMERAL,TECHNICAL: {オフセット}
(v,9909,offset,offset,offsetting)
=@it1::::X{相殺する} [ON]{を}
wrap
(v,9909,wrapped,wrapped,wrapping)
= it1::::M{包む} [ON]{を}
= it1::::X{包装する} [ON]{を}
= it1:::TECHNICAL:S{折り返す} [ON]{を}
= ii1:::TECHNICAL:S{折り返す}
(n,0)
=@nous:::GARMENT: {外とう}
=@nous:::ACTION,TECHNICAL: {折り返し}
trim
(v,9909,trimmed,trimmed,trimming)
= it1::::M{刈り込む} [ON]{を}
= it1::::R{刈る} [ON]{を}
= it1:::TECHNICAL:I{切り詰める} [ON]{を}
(a,00)
=@adj::::V{小ぎれいな}
extended
(a)
= adj::::O{長期の}
= adj:::TECHNICAL:0{拡張}
# Adverbs of documentation with one sense in prose of any kind.
recursively
(adv)
= av1:::: {再帰的に}
interactively
(adv)
= av1:::: {対話的に}
suppress
(v,0000)
= it1::::I{抑える} [ON]{を}
= it1::::X{抑圧する} [ON]{を}
= it1:::TECHNICAL:X{抑制する} [ON]{を}
append
(v,0000)
= it1::::I{付け加える} [ON]{を}
= it1:::TECHNICAL:X{追加する} [ON]{を}
tab
(n,0)
= nous:::SIGN: {タブ}
missing
(a)
= adj::::O{行方不明の}
= adj:::TECHNICAL:A{存在しない}
omit
(v,9909,omitted,omitted,omitting)
= it1::::K{省く} [ON]{を}
= it1:::TECHNICAL,HANDLING:X{省略する} [ON]{を}
code
(n,0)
= nous:::LAW: {規約}
= nous:::SIGN: {暗号}
= nous:::SOFTWARE,TECHNICAL: {コード}
integrity
(n,0)
= nous:::PROPERTY: {誠実さ}
= nous:::PROPERTY,TECHNICAL: {整合性}
verify
(v,0000)
= it1::::I{確かめる} [ON]{を}
= it1:::TECHNICAL:X{検証する} [ON]{を}
random
(a)
= adj::::O{無作為の}
= adj:::TECHNICAL:V{ランダムな}
numeric
(a)
= adj::::O{数値の}
leading
(a)
= adj::::V{主要な}
= adj:::TECHNICAL:O{先頭の}
trailing
(a)
= adj::::O{後続の}
= adj:::TECHNICAL:O{末尾の}
listing
(n,0)
= nous:::DOCUMENT: {リスト}
= nous:::DOCUMENT,TECHNICAL: {一覧}
removal
(n,0)
= nous:::ACTION: {除去}
= nous:::ACTION,TECHNICAL: {削除}
client
(n,0)
= nous:::HUMAN: {顧客}
= nous:::SOFTWARE,TECHNICAL: {クライアント}
access
(n,0)
= nouc:::RIGHT: {アクセス}
(v,0000)
=@it1::::X{アクセスする} [ON]{に}
directive
(n,0)
= nous:::MESSAGE: {指令}
= nous:::MESSAGE,TECHNICAL: {ディレクティブ}
diagnostic
(n,0)
= nous:::MESSAGE: {診断}
= nous:::MESSAGE,TECHNICAL: {診断メッセージ}
verbose
(a)
= adj::::V{冗長な}
= adj:::TECHNICAL:V{詳細な}
override
(v,9900,overrode,overridden)
= it1::::S{覆す} [ON]{を}
= it1:::TECHNICAL:X{上書きする} [ON]{を}
# Nouns of software that the import reads only in their everyday sense
# (現像液, 発電機, 組曲); a developer is a 開発者 in prose of any kind.
developer
(n,0)
= nous:::HUMAN: {開発者}
= nous:::LIQUID: {現像液}
generator
(n,0)
= nous:::MACHINE: {発電機}
= nous:::SOFTWARE,TECHNICAL: {ジェネレータ}
suite
(n,0)
= nous:::MUSIC: {組曲}
= nous:::SOFTWARE,TECHNICAL: {スイート}
# Another name of a thing, and an order of levels, in prose of any kind (the
# import's first senses are 異名 and 序列)
alias
(n,0)
= nous:::WORD: {別名}
= nous:::WORD: {別名} [P(for)N]{の}
hierarchy
(n,0)
= nous:::ORGANIZATION: {階層}
= nous:::ORGANIZATION: {序列}
#
# Words whose everyday sense the import gives alone, with the sense software
# text gives them: a system or format kept for compatibility, a unit of work
# of a database, the space a system pages memory out to.
legacy
(n,0)
= nous:::FUNDS: {遺産}
= nous:::THING,TECHNICAL: {レガシー}
transaction
(n,0)
= nous:::TRADE: {取引}
= nous:::ACTION,TECHNICAL: {トランザクション}
swap
(n,0)
= nous:::TRADE: {交換}
= nous:::PORTION,TECHNICAL: {スワップ}
(v,9909,swapped,swapped,swapping)
=@it1::::I{入れ替える} [ON]{を}
viewer
(n,0)
= nous:::HUMAN: {視聴者}
= nous:::SOFTWARE,TECHNICAL: {ビューア}
virtual
(a)
= adj::::O{事実上の}
= adj:::TECHNICAL:O{仮想の}
volatile
(a)
= adj::::V{不安定な}
= adj:::TECHNICAL:O{揮発性の}
deadlock
(n,0)
= nous:::CONDITION: {行き詰まり}
= nous:::CONDITION,TECHNICAL: {デッドロック}
sandbox
(n,0)
= nous:::GROUNDS: {砂場}
= nous:::SPACE,TECHNICAL: {サンドボックス}
handshake
(n,0)
= nous:::ACTION: {握手}
= nous:::ACTION,TECHNICAL: {ハンドシェイク}
heartbeat
(n,0)
= nous:::SENSATION: {心拍}
= nous:::SIGN,TECHNICAL: {ハートビート}
trigger
(n,0)
= nous:::TOOL: {引き金}
= nous:::EVENT,TECHNICAL: {トリガー}
(v,0000)
=@it1::::S{引き起こす} [ON]{を}
transport
(n,0)
= nous:::ACTION: {輸送}
= nous:::METHOD,TECHNICAL: {トランスポート}
(v,0000)
=@it1::::X{輸送する} [ON]{を}
=@it1:::TECHNICAL:X{転送する} [ON]{を}
capability
(n,0)
= nous:::ABILITY: {能力}
= nous:::ABILITY,TECHNICAL: {ケーパビリティ}
scheme
(n,0)
= nous:::PLAN: {計画}
= nous:::METHOD,TECHNICAL: {方式}
hibernate
(v,0000)
= ii1::::X{冬眠する}
= ii1:::TECHNICAL:X{ハイバネートする}
= it1:::TECHNICAL:X{ハイバネートする} [ON]{を}
transmit
(v,9909,transmitted,transmitted,transmitting)
= it1::::I{伝える} [ON]{を}
= it1:::TECHNICAL:X{送信する} [ON]{を}
hybrid
(n,0)
= nous:::PLANT: {雑種}
= nous:::THING,TECHNICAL: {ハイブリッド}
query
(n,0)
= nous:::LANGUAGE: {質問}
= nous:::INFORMATION,TECHNICAL: {クエリ}
(v,0000)
=@it1::::I{尋ねる} [ON]{を}
=@it1:::TECHNICAL:I{問い合わせる} [ON]{に}
hook
(n,0)
= nous:::TOOL: {かぎ}
= nous:::SOFTWARE,TECHNICAL: {フック}
(v,0000)
= it1::::I{引っ掛ける} [ON]{を}
= it1:::TECHNICAL:X{フックする} [ON]{を}
idle
(a)
= adj::::V{暇な}
= adj:::TECHNICAL:O{アイドル状態の}
(v,0000)
=@ii1::::X{アイドリングする}
pager
(n,0)
= nous:::MACHINE: {ポケットベル}
= nous:::SOFTWARE,TECHNICAL: {ページャ}
fingerprint
(n,0)
= nous:::SIGN: {指紋}
= nous:::INFORMATION,TECHNICAL: {フィンガープリント}
emit
(v,9909,emitted,emitted,emitting)
= it1::::T{放つ} [ON]{を}
= it1::::X{放射する} [ON]{を}
= it1:::TECHNICAL:X{出力する} [ON]{を}
freely
(adv)
= av1:::: {自由に}
= av1:::: {心置きなく}
fields
(n,p)
=%noup:::GROUNDS: {田畑}
transient
(a)
= adj::::V{一時的な}
= adj::::A{儚い}
zip
(n,0)
= nous:::CLOTHING: {チャック}
= nous:::SOFTWARE,TECHNICAL: {zip}
(v,9909,zipped,zipped,zipping)
=@it1::::X{圧縮する} [ON]{を}
sparse
(a)
= adj::::V{まばらな}
= adj:::TECHNICAL:V{スパースな}
nested
(a)
= adj::::O{入れ子の}
embed
(v,9909,embedded,embedded,embedding)
= it1::::M{埋め込む} [ON]{を}
consume
(v,0000)
= it1::::X{消費する} [ON]{を}
= it1::::I{食べる} [ON<FOOD>]{を}
exclusive
(a)
= adj::::V{独占的な}
= adj:::TECHNICAL:V{排他的な}
brace
(n,0)
= nous:::OBJECT: {支柱}
= nous:::SIGN,TECHNICAL: {中括弧}
braces
(n,p)
=%noup:::OBJECT: {歯列矯正器}
interactive
(a)
= adj::::V{インタラクティブな}
= adj:::TECHNICAL:V{対話的な}
#
# Adjectives of software's documentation whose everyday sense the import
# gives alone or first: a third party of an agreement (第三者) beside
# third-party software (サードパーティ製の); an unsupported claim (根拠のない)
# beside an unsupported format (サポートされていない).
third-party
(a)
= adj::::O{第三者の}
= adj:::TECHNICAL:O{サードパーティ製の}
(n,0)
=@nous:::HUMAN: {第三者}
unsupported
(a)
= adj::::A{根拠のない}
= adj:::TECHNICAL:A{サポートされていない}
#
# Words of software's documentation whose import reads only another thing
# (束, イワナ, 冗長に): a batch of jobs (バッチ), char as the short form of
# character, a construct of a language (構文), a program reporting verbosely.
batch
(n,0)
= nous:::PORTION: {一群}
= nous:::PORTION,TECHNICAL,EVERYDAY: {バッチ}
char
(n,0)
= nous:::FISH: {イワナ}
= nous:::WORD,TECHNICAL: {文字}
(v,0000)
=@it1::::S{焦がす} [ON]{を}
=@ii1::::I{焦げる}
verbosely
(adv)
= av1:::: {冗長に}
= av1:::TECHNICAL: {詳細に}
#
# Verbs of software that the import knows in their everyday sense only: a
# cache or an index is rebuilt (再構築する), a town 再建する; source or a tag
# annotated has notes (注釈を付ける), annotated source 注釈付きの.
rebuild
(v,9900,rebuilt,rebuilt)
= it1::::X{再建する} [ON]{を}
= it1:::TECHNICAL:X{再構築する} [ON]{を}
reread
(v,9900,reread,reread)
= it1::::S{読み直す} [ON]{を}
= it1:::TECHNICAL:X{再読み込みする} [ON]{を}
re-read
(v,9900,re-read,re-read)
= it1::::S{読み直す} [ON]{を}
= it1:::TECHNICAL:X{再読み込みする} [ON]{を}
rerun
(v,9909,reran,rerun,rerunning)
= it1:::TECHNICAL:X{再実行する} [ON]{を}
re-run
(v,9909,re-ran,re-run,re-running)
= it1:::TECHNICAL:X{再実行する} [ON]{を}
annotate
(v,0000)
= it1::::X{注解する} [ON]{を}
= it1:::TECHNICAL:I{注釈を付ける} [ON]{に}
annotated
(a)
= adj::::O{注釈付きの}
#
# Words of networks and access whose import reads only the everyday sense:
# incoming data is received (受信した), a right is delegated (委任), data is
# retrieved from where it is kept (取得する).
incoming
(a)
= adj::::0{入ってくる}
= adj:::TECHNICAL:0{受信した}
(n,0)
=@nous:::ACTION: {入場}
delegation
(n,0)
= nous:::ORGANIZATION: {代表団}
= nous:::ACTION,TECHNICAL: {委任}
retrieve
(v,0000)
= it1::::S{取り戻す} [ON]{を}
= it1:::TECHNICAL:X{取得する} [ON]{を}
#
# Nouns of software whose import gives an everyday or rare sense first: a
# revision of a repository (リビジョン) beside a revised text (改訂),
# duplicates (重複), the severity of a message
# (重大度), the duration of a thing (期間, 時間), the buckets of a hash
# (バケット), a range given inclusive (両端を含む); a seed of random numbers
# is シード.
revision
(n,0)
= nous:::CHANGE: {改訂}
= nous:::CHANGE,TECHNICAL,EVERYDAY: {リビジョン}
duplicate
(n,0)
= nous:::DOCUMENT: {写し}
= nous:::THING,TECHNICAL,EVERYDAY: {重複}
(v,0000)
=@it1::::X{複製する} [ON]{を}
(a)
=@adj::::0{重複した}
severity
(n)
= nouc:::PROPERTY: {厳しさ}
= nouc:::PROPERTY,TECHNICAL: {重大度}
duration
(n,0)
= nous:::PERIOD: {期間}
= nous:::PERIOD,TECHNICAL,EVERYDAY: {時間}
bucket
(n,0)
= nous:::CONTAINER: {バケツ}
= nous:::CONTAINER,TECHNICAL,EVERYDAY: {バケット}
inclusive
(a)
= adj::::V{包括的な}
= adj:::TECHNICAL:M{両端を含む}
#
# A program emulates another (エミュレートする) as a person emulates a hero
# (見習う); the dependences of modules are 依存関係, a person's 依存 (the
# import gives addiction first).
emulate
(v,0000)
= it1::::W{見習う} [ON]{を}
= it1:::TECHNICAL:X{エミュレートする} [ON]{を}
dependence
(n,0)
= nous:::CONDITION: {依存}
= nous:::RELATION,TECHNICAL: {依存関係}
#
# What waits its turn: a job pending in a queue (保留中の), a case pending in
# a court (未決の).
pending
(a)
= adj::::O{未決の}
= adj:::TECHNICAL:O{保留中の}
#
# Compatible with a thing: 互換性がある (the import gives the clipped
# loanword コンパチ).
compatible
(a)
= adj::::R{互換性がある} ([P(with)N]{と})
#
# Words of processors and programs whose import gives another thing first
# (会議, 譲渡, 地区, 排す): assembly code (アセンブリ) beside a gathering
# (集会), an assignment to a variable (代入) beside a task given (課題), the
# zones of a disk (ゾーン), values aligned (揃える).
assembly
(n,0)
= nous:::MEETING: {集会}
= nous:::ACTION: {組み立て}
= nous:::LANGUAGE,TECHNICAL,EVERYDAY: {アセンブリ}
assignment
(n,0)
= nous:::JOB: {課題}
= nous:::ACTION: {割り当て}
= nous:::ACTION,TECHNICAL,EVERYDAY: {代入}
zone
(n,0)
= nous:::AREA: {地帯}
= nous:::AREA: {地域}
= nous:::AREA,TECHNICAL,EVERYDAY: {ゾーン}
align
(v,0000)
= it1::::I{揃える} [ON]{を}
= it1::::I{並べる} [ON]{を}
#
# A user or an operation that holds privileges (特権のある; the import
# knows only the verb, 好む); a robust system (堅牢な) beside a robust person
# (丈夫な); the grafts of a repository (グラフト) beside graft in politics
# (汚職).
privileged
(a)
= adj::::R{特権のある}
robust
(a)
= adj::::V{丈夫な}
= adj:::TECHNICAL:V{堅牢な}
graft
(n,0)
= nous:::ACTION: {汚職}
= nous:::PLANT: {接ぎ木}
= nous:::THING,TECHNICAL,EVERYDAY: {グラフト}
(v,0000)
=@it1::::X{接ぎ木する} [ON]{を}
#
# Data written or read a piece at a time: a chunk of data (チャンク) beside
# a chunk of bread (塊). Overriding is mostly the verb's -ing form (overriding
# the settings: 設定を上書きする); the adjective of what matters most comes
# after it.
chunk
(n,0)
= nous:::PORTION: {塊}
= nous:::PORTION,TECHNICAL,EVERYDAY: {チャンク}
overriding
(a)
=$adj::::O{最優先の}
#
# Things that follow one another (連続する); the import gives the colloquial
# 続けさまな.
successive
(a)
= adj::::R{連続する}
#
# Verbs of software whose import gives only the everyday act: a version
# bumped (上げる) beside a head (ぶつける), commits squashed together
# (まとめる) beside a bug under a shoe (つぶす), logs rotated (ローテートする)
# beside a knob turned (回す), a queue drained (空にする) beside water let out
# (抜く), a device probed (プローブする) beside a case looked into (調査する);
# what supersedes a thing takes its place (に取って代わる).
bump
(v,0000)
= it1::::I{ぶつける} [ON]{を}
= it1:::TECHNICAL:I{上げる} [ON]{を}
(n,0)
=@nous:::CONDITION: {こぶ}
=@nous:::CONDITION: {突起}
squash
(v,0000)
= it1::::S{つぶす} [ON]{を}
= it1:::TECHNICAL:I{1つにまとめる} [ON]{を}
(n,0)
=@nous:::PLANT: {カボチャ}
=@nous:::PLAY: {スカッシュ}
rotate
(v,0000)
= it1::::S{回す} [ON]{を}
= it1:::TECHNICAL:X{ローテートする} [ON]{を}
drain
(v,0000)
= it1::::K{抜く} [ON]{を}
= it1:::TECHNICAL:X{空にする} [ON]{を}
(n,0)
=@nous:::FIXTURE: {排水管}
probe
(v,0000)
= it1::::X{調査する} [ON]{を}
= it1:::TECHNICAL:X{プローブする} [ON]{を}
(n,0)
=@nous:::ACTION: {調査}
=@nous:::TOOL: {探針}
supersede
(v,0000)
= it1::::R{取って代わる} [ON]{に}
#
# Nouns of files, pages and packages: the tail of a log (末尾) beside an
# animal's (尻尾), the anchor of a link (アンカー) beside a ship's (錨), the
# manifest of a package (マニフェスト) beside a ship's cargo list; an oblique
# font (斜体の) beside an oblique line (斜めの).
tail
(n,0)
= nous:::BODY: {尻尾}
= nous:::PORTION,TECHNICAL,EVERYDAY: {末尾}
(v,0000)
=@it1::::X{尾行する} [ON]{を}
anchor
(n,0)
= nous:::TOOL: {錨}
= nous:::SIGN,TECHNICAL,EVERYDAY: {アンカー}
= nous:::OCCUPATION: {ニュースキャスター}
(v,0000)
=@it1::::X{固定する} [ON]{を}
manifest
(n,0)
= nous:::DOCUMENT: {積荷目録}
= nous:::DOCUMENT,TECHNICAL,EVERYDAY: {マニフェスト}
(a)
=@adj::::V{明らかな}
(v,0000)
=@it1::::X{表明する} [ON]{を}
oblique
(a)
= adj::::O{斜めの}
= adj:::TECHNICAL:O{斜体の}
#
# Words of programs' documentation that a dictionary of computing has: an
# opcode (オペコード), a time slice of a scheduler (タイムスライス), the
# debounce of an input (デバウンス), decompiling a program (逆コンパイルする),
# a rasterizer and what it does (ラスタライザ, ラスタライズする), an overlay and
# laying one thing over another (オーバーレイ, 重ねる), an operation that
# gives the same result however often it runs (べき等な).
opcode
(n,0)
= nous:::SOFTWARE,TECHNICAL: {オペコード}
timeslice
(n,0)
= nous:::PERIOD,TECHNICAL: {タイムスライス}
debounce
(n,0)
= nous:::ACTION,TECHNICAL: {デバウンス}
decompile
(v,0000)
= it1:::TECHNICAL:X{逆コンパイルする} [ON]{を}
rasterizer
(n,0)
= nous:::SOFTWARE,TECHNICAL: {ラスタライザ}
rasterize
(v,0000)
= it1:::TECHNICAL:X{ラスタライズする} [ON]{を}
overlay
(n,0)
= nous:::THING,TECHNICAL: {オーバーレイ}
(v,9900,overlaid,overlaid)
= it1::::I{重ねる} [ON]{を}
idempotent
(a)
= adj:::TECHNICAL:V{べき等な}
