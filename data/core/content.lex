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
= nous:::TOOL: {ペン}
library
(n,0)
= nous:::BUILDING: {図書館}
= nous:::BOOK: {蔵書}
cat
(n,0)
= nous:::ANIMAL: {猫}
pencil
(n,0)
= nous:::TOOL: {鉛筆}
desk
(n,0)
= nous:::THING: {机}
person
(n,0)
= nous:::HUMAN: {人}
= nous:::HUMAN: {人物}
say
(v,9900,said,said)
= it1::::W{言う} [ON]{を}
make
(v,9900,made,made)
= it1::::R{作る} [ON]{を}
= it3::::X{する} [ON]{を}[CA]{に}
group
(n,0)
= nous:::ORGANIZATION: {グループ}
= nous:::ORGANIZATION: {集団}
man
(n,9,men)
= nous:::HUMAN: {男}
= nous:::HUMAN: {人}
see
(v,9900,saw,seen)
= it1::::I{見る} [ON]{を}
= it1::::W{会う} [ON]{を}
location
(n,0)
= nous:::LOCATION: {場所}
= nous:::LOCATION: {位置}
know
(v,9900,knew,known)
= it1::::R{知る} [ON]{を}
come
(v,9900,came,come)
= ii1::::E{くる}
give
(v,9900,gave,given)
= it2::::I{与える} [QN]{に}[ON]{を}
= it2::::I{あげる} [QN]{に}[ON]{を}
use
(v,0000)
= it1::::W{使う} [ON]{を}
= it1::::X{利用する} [ON]{を}
(n,0)
=@nous:::ACTION: {使用}
=@nous:::ACTION: {利用}
get
(v,9909,got,gotten,getting)
= it1::::I{得る} [ON]{を}
= it1::::I{手に入れる} [ON]{を}
= ii2::::R{なる} [CA]{に}
take
(v,9900,took,taken)
= it1::::R{取る} [ON]{を}
= it1::::C{連れて行く} [ON]{を}
find
(v,9900,found,found)
= it1::::I{見つける} [ON]{を}
= it1::::R{分かる} [ON]{を}
more
(adv)
= av1:::: {もっと}
(a,00)
=@adj::::O{より多くの}
seem
(v,0000)
= ii2::::I{見える} [CA]{に}
= ii2::::I{思われる} [CA]{に}
only
(adv)
= av1:::: {だけ}
= av1:::: {ただ}
(a,00)
=@adj::::O{唯一の}
time
(n,0)
= nous:::TIME: {時間}
= nous:::TIME: {時}
= nous:::TIME: {回}
go
(v,9990,went,gone,goes)
= ii1::::C{行く}
think
(v,9900,thought,thought)
= it1::::W{思う} [ON]{を}
= it1::::I{考える} [ON]{を}
tell
(v,9900,told,told)
= it2::::S{話す} [QN]{に}[ON]{を}
= it2::::I{伝える} [QN]{に}[ON]{を}
= it2::::W{言う} [QN]{に}[ON]{を}
become
(v,9900,became,become)
= ii2::::R{なる} [CA]{に}
then
(adv)
= av1:::: {それから}
= av1:::: {その時}
feel
(v,9900,felt,felt)
= it1::::I{感じる} [ON]{を}
= ii2::::I{感じる} [CA]{に}
now
(adv)
= av1:::: {今}
= av1:::: {現在}
begin
(v,9909,began,begun,beginning)
= it1::::I{始める} [ON]{を}
= ii1::::R{始まる}
look
(v,0000)
= ii1::::I{見る}
= ii2::::I{見える} [CA]{に}
show
(v,0900,shown)
= it2::::I{見せる} [QN]{に}[ON]{を}
= it2::::S{示す} [QN]{に}[ON]{を}
(n,9,showed)
=@nous:::EVENT: {ショー}
work
(v,0000)
= ii1::::K{働く}
= ii1::::X{作業する}
(n,0)
=@nous:::ACTION: {仕事}
=@nous:::ACTION: {作品}
year
(n,0)
= nous:::PERIOD: {年}
ask
(v,0000)
= it2::::I{尋ねる} [QN]{に}[ON]{を}
= it2::::M{頼む} [QN]{に}[ON]{を}
even
(adv)
= av1:::: {さえ}
= av1:::: {でさえ}
(a)
=@adj::::V{平らな}
leave
(v,9900,left,left)
= it1::::R{去る} [ON]{を}
= it1::::I{出る} [ON]{を}
= it1::::S{残す} [ON]{を}
(n)
=@nouc:::ACTION: {休暇}
want
(v,0000)
= it1::::A{欲しい} [ON]{を}
= it1::::M{望む} [ON]{を}
also
(adv)
= av1:::: {もまた}
= av1:::: {また}
way
(n,0)
= nous:::METHOD: {方法}
= nous:::METHOD: {道}
face
(n,0)
= nous:::BODY: {顔}
(v,0000)
=@it1::::X{直面する} [ON]{を}
try
(v,0000)
= it1::::I{試みる} [ON]{を}
= it1::::S{試す} [ON]{を}
(n,0)
=@nous:::ACTION: {試み}
new
(a,00)
= adj::::A{新しい}
place
(n,0)
= nous:::LOCATION: {場所}
= nous:::LOCATION: {所}
(v,0000)
=@it1::::K{置く} [ON]{を}
hold
(v,9900,held,held)
= it1::::T{持つ} [ON]{を}
= it1::::X{開催する} [ON]{を}
= it1::::T{保つ} [ON]{を}
just
(adv)
= av1:::: {ちょうど}
= av1:::: {ただ}
most
(adv)
= av1:::: {最も}
(a,00)
=@adj::::O{ほとんどの}
form
(n,0)
= nous:::ABSTRACT: {形}
= nous:::ABSTRACT: {形式}
(v,0000)
=@it1::::X{形成する} [ON]{を}
hear
(v,9900,heard,heard)
= it1::::K{聞く} [ON]{を}
day
(n,0)
= nous:::PERIOD: {日}
= nous:::PERIOD: {一日}
still
(adv)
= av1:::: {まだ}
= av1:::: {それでも}
(a,00)
=@adj::::V{静かな}
keep
(v,9900,kept,kept)
= it1::::T{保つ} [ON]{を}
= it1::::I{続ける} [ON]{を}
= it1::::W{飼う} [ON]{を}
youth
(n,0)
= nous:::HUMAN: {若者}
= nouc:::PERIOD: {青春}
thing
(n,0)
= nous:::THING: {物}
= nous:::THING: {こと}
stand
(v,9900,stood,stood)
= ii1::::T{立つ}
= it1::::X{我慢する} [ON]{を}
start
(v,0000)
= it1::::I{始める} [ON]{を}
= ii1::::R{始まる}
(n,0)
=@nous:::MOMENT: {始め}
head
(n,0)
= nous:::BODY: {頭}
= nous:::HUMAN: {長}
(v,0000)
=@ii1::::W{向かう}
provide
(v,0000)
= it1::::X{提供する} [ON]{を}
= it1::::I{与える} [ON]{を}
play
(v,0000)
= it1::::B{遊ぶ} [ON]{を}
= it1::::X{演奏する} [ON]{を}
= it1::::I{演じる} [ON]{を}
(n,0)
=@nous:::PLAY: {遊び}
=@nous:::PLAY: {劇}
very
(adv)
= av1:::: {とても}
= av1:::: {非常に}
state
(n,0)
= nous:::CONDITION: {状態}
= nous:::NATION: {国家}
= nous:::NATION: {州}
(v,0000)
=@it1::::I{述べる} [ON]{を}
mean
(v,9900,meant,meant)
= it1::::X{意味する} [ON]{を}
good
(a,99,better,best)
= adj::::A{良い}
(n)
=@nouc:::ABSTRACT: {善}
run
(v,9909,ran,run,running)
= ii1::::R{走る}
= it1::::X{経営する} [ON]{を}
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
= it1::::M{含む} [ON]{を}
move
(v,0000)
= ii1::::K{動く}
= ii1::::X{移動する}
= it1::::S{動かす} [ON]{を}
people
(n,9,people)
= nous:::HUMAN: {人々}
back
(adv)
= av1:::: {後ろに}
= av1:::: {戻って}
(n,0)
=@nous:::BODY: {背中}
(v,0000)
=@it1::::X{支持する} [ON]{を}
eye
(n,0)
= nous:::BODY: {目}
write
(v,9900,wrote,written)
= it1::::K{書く} [ON]{を}
long
(a,00)
= adj::::A{長い}
(adv)
=@av1:::: {長く}
turn
(v,0000)
= ii1::::R{曲がる}
= ii1::::R{回る}
= it1::::S{回す} [ON]{を}
(n,0)
=@nous:::ACTION: {順番}
put
(v,9909,put,put,putting)
= it1::::K{置く} [ON]{を}
change
(v,0000)
= it1::::I{変える} [ON]{を}
= ii1::::R{変わる}
(n,0)
=@nous:::EVENT: {変化}
call
(v,0000)
= it1::::B{呼ぶ} [ON]{を}
= it1::::X{電話する} [ON]{を}
(n,0)
=@nous:::ACTION: {電話}
=@nous:::ACTION: {呼び声}
appear
(v,0000)
= ii1::::I{現れる}
= ii2::::I{見える} [CA]{に}
follow
(v,0000)
= it1::::W{従う} [ON]{を}
= it1::::K{続く} [ON]{を}
hand
(n,0)
= nous:::BODY: {手}
(v,0000)
=@it2::::S{手渡す} [QN]{に}[ON]{を}
help
(v,0000)
= it1::::I{助ける} [ON]{を}
= it1::::W{手伝う} [ON]{を}
(n)
=@nouc:::ACTION: {助け}
=@nouc:::ACTION: {援助}
life
(n,9,lives)
= nous:::CONDITION: {生活}
= nous:::CONDITION: {人生}
= nous:::CONDITION: {生命}
study
(v,0000)
= it1::::X{研究する} [ON]{を}
= it1::::X{勉強する} [ON]{を}
(n,0)
=@nous:::ACTION: {研究}
=@nous:::ACTION: {勉強}
open
(v,0000)
= it1::::I{開ける} [ON]{を}
= ii1::::K{開く}
(a)
=@adj::::0{開いた}
part
(n,0)
= nous:::THING: {部分}
= nous:::THING: {役}
same
(a,00)
= adj::::0{同じ}
again
(adv)
= av1:::: {再び}
= av1:::: {また}
live
(v,0000)
= ii1::::M{住む}
= ii1::::I{生きる}
(a)
=@adj::::R{生きている}
bring
(v,9900,brought,brought)
= it1::::E{持ってくる} [ON]{を}
= it1::::E{連れてくる} [ON]{を}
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
(n,9,met)
=@nous:::EVENT: {大会}
reach
(v,0000)
= it1::::X{到着する} [ON]{を}
= it1::::K{届く} [ON]{を}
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
= adj::::0{年をとった}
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
= adj::::R{出席している}
(n,0)
=@nous:::THING: {贈り物}
(v,0000)
=@it1::::R{贈る} [ON]{を}
=@it1::::X{提示する} [ON]{を}
increase
(v,0000)
= ii1::::I{増える}
= it1::::S{増やす} [ON]{を}
(n,0)
=@nous:::EVENT: {増加}
world
(n,0)
= nous:::LOCATION: {世界}
receive
(v,0000)
= it1::::R{受け取る} [ON]{を}
lead
(v,9900,led,led)
= it1::::K{導く} [ON]{を}
= it1::::I{率いる} [ON]{を}
(n,9,led)
=@nous:::MATERIAL: {鉛}
high
(a,00)
= adj::::A{高い}
number
(n,0)
= nous:::NUMBER: {数}
= nous:::NUMBER: {番号}
figure
(n,0)
= nous:::PICTURE: {図}
= nous:::PICTURE: {姿}
= nous:::NUMBER: {数字}
(v,0000)
=@it1::::W{思う} [ON]{を}
area
(n,0)
= nous:::AREA: {地域}
= nous:::AREA: {分野}
= nous:::AREA: {面積}
continue
(v,0000)
= it1::::I{続ける} [ON]{を}
= ii1::::K{続く}
result
(n,0)
= nous:::EVENT: {結果}
(v,0000)
=@ii1::::I{生じる}
child
(n,9,children)
= nous:::HUMAN: {子供}
serve
(v,0000)
= it1::::I{仕える} [ON]{を}
= it1::::S{出す} [ON]{を}
= it1::::I{務める} [ON]{を}
pay
(v,9900,paid,paid)
= it1::::W{払う} [ON]{を}
(n)
=@nouc:::QUANTITY: {給料}
remain
(v,0000)
= ii1::::R{残る}
= ii2::::3{依然として……である} [CA]{に}
right
(a,00)
= adj::::A{正しい}
= adj::::O{右の}
(n,0)
=@nous:::RIGHT: {権利}
=@nous:::POSITION: {右}
report
(n,0)
= nous:::BOOK: {報告}
= nous:::BOOK: {報告書}
(v,0000)
=@it1::::X{報告する} [ON]{を}
walk
(v,0000)
= ii1::::K{歩く}
(n,0)
=@nous:::ACTION: {散歩}
lie
(v,9900,lay,lain)
= ii1::::R{横たわる}
= ii1::::K{うそをつく}
(n,9,lay)
=@nous:::IDEA: {うそ}
problem
(n,0)
= nous:::CONDITION: {問題}
develop
(v,0000)
= it1::::X{開発する} [ON]{を}
= it1::::I{発達させる} [ON]{を}
= ii1::::X{発達する}
line
(n,0)
= nous:::THING: {線}
= nous:::THING: {列}
= nous:::THING: {行}
add
(v,0000)
= it1::::I{加える} [ON]{を}
= it1::::S{足す} [ON]{を}
boy
(n,0)
= nous:::HUMAN: {少年}
= nous:::HUMAN: {男の子}
return
(v,0000)
= ii1::::R{戻る}
= ii1::::R{帰る}
= it1::::S{返す} [ON]{を}
(n,0)
=@nous:::ACTION: {帰還}
point
(n,0)
= nous:::POSITION: {点}
= nous:::IDEA: {要点}
(v,0000)
=@ii1::::S{指す}
fight
(v,9900,fought,fought)
= it1::::W{戦う} [ON]{と}
(n,9,fought)
=@nous:::EVENT: {戦い}
=@nous:::EVENT: {けんか}
grow
(v,9900,grew,grown)
= ii1::::X{成長する}
= ii1::::T{育つ}
= it1::::I{育てる} [ON]{を}
always
(adv)
= av1:::: {いつも}
cause
(n,0)
= nous:::CONDITION: {原因}
(v,0000)
=@it1::::S{引き起こす} [ON]{を}
happen
(v,0000)
= ii1::::R{起こる}
close
(v,0000)
= it1::::I{閉める} [ON]{を}
= it1::::I{閉じる} [ON]{を}
= ii1::::R{閉まる}
(a,00)
=@adj::::A{近い}
=@adj::::A{親しい}
watch
(v,0000)
= it1::::I{見る} [ON]{を}
= it1::::R{見守る} [ON]{を}
(n,0)
=@nous:::MACHINE: {腕時計}
force
(n,0)
= nous:::QUANTITY: {力}
= nous:::ORGANIZATION: {軍}
(v,0000)
=@it1::::X{強制する} [ON]{を}
home
(n,0)
= nous:::BUILDING: {家}
= nous:::BUILDING: {家庭}
(adv)
=@av1:::: {家に}
light
(n,9,lit)
= nous:::THING: {光}
= nous:::THING: {明かり}
(a,99,lit,lit)
=@adj::::A{軽い}
=@adj::::A{明るい}
(v,9900,lit,lit)
=@it1::::I{火をつける} [ON]{を}
question
(n,0)
= nous:::IDEA: {質問}
= nous:::IDEA: {問題}
(v,0000)
=@it1::::X{質問する} [ON]{を}
water
(n)
= nouc:::LIQUID: {水}
foot
(n,0)
= nous:::BODY: {足}
= nous:::UNIT: {フィート}
indicate
(v,0000)
= it1::::S{示す} [ON]{を}
wait
(v,0000)
= ii1::::T{待つ}
sit
(v,9909,sat,sat,sitting)
= ii1::::R{座る}
remember
(v,0000)
= it1::::I{覚えている} [ON]{を}
= it1::::S{思い出す} [ON]{を}
pass
(v,0000)
= it1::::R{通る} [ON]{を}
= it1::::S{渡す} [ON]{を}
= it1::::X{合格する} [ON]{を}
(n,0)
=@nous:::THING: {通行証}
require
(v,0000)
= it1::::X{必要とする} [ON]{を}
= it1::::X{要求する} [ON]{を}
house
(n,0)
= nous:::BUILDING: {家}
= nous:::BUILDING: {住宅}
side
(n,0)
= nous:::POSITION: {側}
= nous:::POSITION: {面}
set
(v,9909,set,set,setting)
= it1::::K{置く} [ON]{を}
= it1::::X{設定する} [ON]{を}
(n,9,set)
=@nous:::THING: {一組}
speak
(v,9900,spoke,spoken)
= ii1::::S{話す}
almost
(adv)
= av1:::: {ほとんど}
lose
(v,9900,lost,lost)
= it1::::W{失う} [ON]{を}
= it1::::I{負ける} [ON]{を}
determine
(v,0000)
= it1::::X{決定する} [ON]{を}
voice
(n,0)
= nous:::SOUND: {声}
stop
(v,9909,stopped,stopped,stopping)
= it1::::I{止める} [ON]{を}
= ii1::::R{止まる}
(n,0)
=@nous:::LOCATION: {停留所}
friend
(n,0)
= nous:::HUMAN: {友達}
= nous:::HUMAN: {友人}
hope
(v,0000)
= it1::::M{望む} [ON]{を}
= it1::::X{希望する} [ON]{を}
(n)
=@nouc:::FEELING: {希望}
field
(n,0)
= nous:::AREA: {分野}
= nous:::LOCATION: {畑}
= nous:::LOCATION: {野原}
read
(v,9900,read,read)
= it1::::M{読む} [ON]{を}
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
= nous:::IDEA: {計画}
(v,9909,planned,planned,planning)
=@it1::::X{計画する} [ON]{を}
body
(n,0)
= nous:::BODY: {体}
night
(n,0)
= nous:::IN_DAY: {夜}
case
(n,0)
= nous:::EVENT: {場合}
= nous:::EVENT: {事件}
= nous:::THING: {箱}
soldier
(n,0)
= nous:::HUMAN: {兵士}
talk
(v,0000)
= ii1::::S{話す}
(n,0)
=@nous:::ACTION: {話}
=@nous:::ACTION: {講演}
moment
(n,0)
= nous:::MOMENT: {瞬間}
well
(adv)
= av1:::: {よく}
= av1:::: {上手に}
(n,9,better)
=@nous:::LOCATION: {井戸}
(a,99,better,best)
=@adj::::V{元気な}
certain
(a)
= adj::::V{確かな}
= adj::::0{ある}
name
(n,0)
= nous:::LANGUAGE: {名前}
(v,0000)
=@it1::::I{名付ける} [ON]{を}
sound
(n,0)
= nous:::SOUND: {音}
(v,0000)
=@ii2::::I{聞こえる} [CA]{に}
(a,00)
=@adj::::V{健全な}
carry
(v,0000)
= it1::::B{運ぶ} [ON]{を}
possible
(a)
= adj::::V{可能な}
produce
(v,0000)
= it1::::X{生産する} [ON]{を}
= it1::::S{生み出す} [ON]{を}
(n)
=@nouc:::FOOD: {農産物}
idea
(n,0)
= nous:::IDEA: {考え}
= nous:::IDEA: {思いつき}
program
(n,0)
= nous:::METHOD: {計画}
= nous:::COMPUTER: {プログラム}
(v,9909,programmed,programmed,programming)
=@it1::::X{プログラムする} [ON]{を}
american
(a)
= adj::::O{アメリカの}
(n,0)
=@nous:::HUMAN: {アメリカ人}
girl
(n,0)
= nous:::HUMAN: {少女}
= nous:::HUMAN: {女の子}
often
(adv)
= av1:::: {しばしば}
= av1:::: {よく}
learn
(v,0000)
= it1::::B{学ぶ} [ON]{を}
= it1::::W{習う} [ON]{を}
offer
(v,0000)
= it2::::I{申し出る} [QN]{に}[ON]{を}
= it2::::X{提供する} [QN]{に}[ON]{を}
(n,0)
=@nous:::ACTION: {申し出}
important
(a)
= adj::::V{重要な}
= adj::::V{大切な}
understand
(v,9900,understood,understood)
= it1::::X{理解する} [ON]{を}
= it1::::R{分かる} [ON]{を}
better
(a)
= adj::::A{より良い}
(adv)
=@av1:::: {よりよく}
cover
(v,0000)
= it1::::W{覆う} [ON]{を}
(n,0)
=@nous:::THING: {覆い}
=@nous:::THING: {表紙}
interest
(n)
= nouc:::FEELING: {興味}
= nouc:::FEELING: {関心}
= nous:::QUANTITY: {利子}
(v,0000)
=@it1::::I{興味を持たせる} [ON]{を}
die
(v,0000)
= ii1::::N{死ぬ}
far
(adv)
= av1:::: {遠くに}
(a,99,farther,farthest)
=@adj::::A{遠い}
drive
(v,9900,drove,driven)
= it1::::X{運転する} [ON]{を}
= it1::::I{追い立てる} [ON]{を}
(n,9,drove)
=@nous:::ACTION: {ドライブ}
information
(n)
= nouc:::IDEA: {情報}
school
(n,0)
= nous:::BUILDING: {学校}
= nous:::ORGANIZATION: {学派}
fire
(n,0)
= nous:::THING: {火}
= nous:::THING: {火事}
(v,0000)
=@it1::::X{発砲する} [ON]{を}
=@it1::::X{解雇する} [ON]{を}
word
(n,0)
= nous:::LANGUAGE: {単語}
= nous:::LANGUAGE: {言葉}
answer
(n,0)
= nous:::IDEA: {答え}
(v,0000)
=@it1::::I{答える} [ON]{を}
send
(v,9900,sent,sent)
= it2::::R{送る} [QN]{に}[ON]{を}
contain
(v,0000)
= it1::::M{含む} [ON]{を}
note
(n,0)
= nous:::BOOK: {メモ}
= nous:::BOOK: {注}
(v,0000)
=@it1::::X{注意する} [ON]{を}
=@it1::::I{書き留める} [ON]{を}
surface
(n,0)
= nous:::POSITION: {表面}
regiment
(n,0)
= nous:::ORGANIZATION: {連隊}
type
(n,0)
= nous:::ABSTRACT: {型}
= nous:::ABSTRACT: {種類}
(v,0000)
=@it1::::X{タイプする} [ON]{を}
allow
(v,0000)
= it1::::S{許す} [ON]{を}
= it1::::X{許可する} [ON]{を}
early
(a,00)
= adj::::A{早い}
= adj::::O{初期の}
(adv)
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
(n,9,fell)
=@nous:::SEASON: {秋}
=@nous:::EVENT: {落下}
later
(adv)
= av1:::: {後で}
(a)
=@adj::::O{より後の}
woman
(n,9,women)
= nous:::HUMAN: {女性}
= nous:::HUMAN: {女}
enter
(v,0000)
= it1::::R{入る} [ON]{を}
build
(v,9900,built,built)
= it1::::I{建てる} [ON]{を}
= it1::::K{築く} [ON]{を}
large
(a,00)
= adj::::A{大きい}
act
(n,0)
= nous:::ACTION: {行為}
= nous:::LAW: {法令}
(v,0000)
=@ii1::::X{行動する}
door
(n,0)
= nous:::THING: {ドア}
= nous:::THING: {扉}
action
(n,0)
= nous:::ACTION: {行動}
= nous:::ACTION: {活動}
create
(v,0000)
= it1::::X{創造する} [ON]{を}
= it1::::R{作る} [ON]{を}
cost
(n,9,cost)
= nous:::QUANTITY: {費用}
(v,9900,cost,cost)
=@it1::::R{費用がかかる} [ON]{を}
spend
(v,9900,spent,spent)
= it1::::W{使う} [ON]{を}
= it1::::S{過ごす} [ON]{を}
value
(n,0)
= nous:::QUANTITY: {価値}
= nous:::QUANTITY: {値}
(v,0000)
=@it1::::X{評価する} [ON]{を}
=@it1::::X{大切にする} [ON]{を}
development
(n,0)
= nous:::EVENT: {発展}
= nous:::EVENT: {開発}
family
(n,0)
= nous:::HUMAN: {家族}
= nous:::HUMAN: {一家}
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
= nous:::IDEA: {事実}
general
(a)
= adj::::V{一般的な}
= adj::::O{全体の}
(n,0)
=@nous:::HUMAN: {将軍}
wish
(v,0000)
= it1::::W{願う} [ON]{を}
= it1::::M{望む} [ON]{を}
(n,0)
=@nous:::FEELING: {願い}
different
(a)
= adj::::W{違う}
= adj::::R{異なる}
kind
(n,0)
= nous:::ABSTRACT: {種類}
(a,00)
=@adj::::V{親切な}
describe
(v,0000)
= it1::::X{説明する} [ON]{を}
= it1::::X{描写する} [ON]{を}
raise
(v,0000)
= it1::::I{上げる} [ON]{を}
= it1::::I{育てる} [ON]{を}
= it1::::I{集める} [ON]{を}
reduce
(v,0000)
= it1::::S{減らす} [ON]{を}
big
(a,99,bigger,biggest)
= adj::::A{大きい}
death
(n,0)
= nous:::EVENT: {死}
love
(v,0000)
= it1::::X{愛する} [ON]{を}
(n)
=@nouc:::FEELING: {愛}
=@nouc:::FEELING: {恋}
room
(n,0)
= nous:::BUILDING: {部屋}
= nouc:::QUANTITY: {余地}
away
(adv)
= av1:::: {離れて}
= av1:::: {遠くに}
church
(n,0)
= nous:::BUILDING: {教会}
ever
(adv)
= av1:::: {かつて}
= av1:::: {今までに}
material
(n,0)
= nous:::MATERIAL: {材料}
= nous:::MATERIAL: {物質}
= nous:::MATERIAL: {資料}
rise
(v,9900,rose,risen)
= ii1::::R{上がる}
= ii1::::R{昇る}
(n,9,rose)
=@nous:::EVENT: {上昇}
sense
(n,0)
= nous:::FEELING: {感覚}
= nous:::IDEA: {意味}
(v,0000)
=@it1::::I{感じる} [ON]{を}
position
(n,0)
= nous:::POSITION: {位置}
= nous:::POSITION: {地位}
= nous:::IDEA: {立場}
support
(v,0000)
= it1::::I{支える} [ON]{を}
= it1::::X{支持する} [ON]{を}
(n)
=@nouc:::ACTION: {支持}
=@nouc:::ACTION: {支援}
establish
(v,0000)
= it1::::X{設立する} [ON]{を}
= it1::::X{確立する} [ON]{を}
less
(adv)
= av1:::: {より少なく}
(a)
=@adj::::A{より少ない}
stay
(v,0000)
= ii1::::X{滞在する}
= ii1::::R{留まる}
(n,0)
=@nous:::PERIOD: {滞在}
country
(n,0)
= nous:::NATION: {国}
= nouc:::AREA: {田舎}
explain
(v,0000)
= it1::::X{説明する} [ON]{を}
level
(n,0)
= nous:::QUANTITY: {水準}
= nous:::QUANTITY: {レベル}
fear
(n,0)
= nous:::FEELING: {恐れ}
= nous:::FEELING: {恐怖}
(v,0000)
=@it1::::I{恐れる} [ON]{を}
amount
(n,0)
= nous:::QUANTITY: {量}
= nous:::QUANTITY: {額}
job
(n,0)
= nous:::ACTION: {仕事}
perhaps
(adv)
= av1:::: {たぶん}
= av1:::: {おそらく}
suggest
(v,0000)
= it1::::X{提案する} [ON]{を}
= it1::::X{示唆する} [ON]{を}
best
(a,00)
= adj::::A{最も良い}
(adv)
=@av1:::: {最もよく}
dark
(a,00)
= adj::::A{暗い}
(n)
=@nouc:::CONDITION: {暗やみ}
draw
(v,9900,drew,drawn)
= it1::::K{描く} [ON]{を}
= it1::::K{引く} [ON]{を}
whole
(a,00)
= adj::::O{全体の}
= adj::::O{すべての}
(n,0)
=@nous:::THING: {全体}
apply
(v,0000)
= it1::::X{適用する} [ON]{を}
= it1::::X{応用する} [ON]{を}
= ii1::::M{申し込む}
concern
(n,0)
= nous:::FEELING: {関心}
= nous:::FEELING: {心配}
(v,0000)
=@it1::::X{関係する} [ON]{を}
=@it1::::I{心配させる} [ON]{を}
drop
(v,9909,dropped,dropped,dropping)
= it1::::S{落とす} [ON]{を}
= ii1::::I{落ちる}
(n,0)
=@nous:::LIQUID: {しずく}
record
(n,0)
= nous:::BOOK: {記録}
= nous:::SOUND: {レコード}
(v,0000)
=@it1::::X{記録する} [ON]{を}
rate
(n,0)
= nous:::QUANTITY: {割合}
= nous:::QUANTITY: {速度}
= nous:::QUANTITY: {料金}
wife
(n,9,wives)
= nous:::HUMAN: {妻}
officer
(n,0)
= nous:::HUMAN: {将校}
= nous:::HUMAN: {役人}
= nous:::HUMAN: {警官}
power
(n,0)
= nous:::QUANTITY: {力}
= nous:::ORGANIZATION: {権力}
= nouc:::THING: {電力}
control
(v,9909,controlled,controlled,controlling)
= it1::::X{制御する} [ON]{を}
= it1::::X{支配する} [ON]{を}
(n)
=@nouc:::ACTION: {制御}
=@nouc:::ACTION: {支配}
design
(n,0)
= nous:::PICTURE: {設計}
= nous:::PICTURE: {デザイン}
(v,0000)
=@it1::::X{設計する} [ON]{を}
direct
(v,0000)
= it1::::X{指示する} [ON]{を}
= it1::::I{向ける} [ON]{を}
(a)
=@adj::::O{直接の}
hit
(v,9909,hit,hit,hitting)
= it1::::T{打つ} [ON]{を}
= it1::::R{当たる} [ON]{を}
(n,9,hit)
=@nous:::ACTION: {打撃}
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
= nous:::AREA: {都市}
= nous:::AREA: {市}
demand
(n,0)
= nous:::ACTION: {要求}
= nous:::ACTION: {需要}
(v,0000)
=@it1::::X{要求する} [ON]{を}
individual
(n,0)
= nous:::HUMAN: {個人}
(a)
=@adj::::O{個々の}
range
(n,0)
= nous:::QUANTITY: {範囲}
= nous:::LOCATION: {山脈}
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
= it1::::T{勝つ} [ON]{を}
= it1::::R{勝ち取る} [ON]{を}
(n,9,won)
=@nous:::EVENT: {勝利}
attempt
(v,0000)
= it1::::I{試みる} [ON]{を}
(n,0)
=@nous:::ACTION: {試み}
cell
(n,0)
= nous:::THING: {細胞}
= nous:::BUILDING: {独房}
god
(n,0)
= nous:::HUMAN: {神}
local
(a)
= adj::::O{地元の}
= adj::::O{地方の}
reason
(n,0)
= nous:::IDEA: {理由}
= nouc:::IDEA: {理性}
(v,0000)
=@ii1::::X{推論する}
spirit
(n,0)
= nous:::IDEA: {精神}
= nous:::IDEA: {霊}
wear
(v,9900,wore,worn)
= it1::::I{着る} [ON]{を}
= it1::::I{身につける} [ON]{を}
clear
(a,00)
= adj::::V{明らかな}
= adj::::0{澄んだ}
(v,0000)
=@it1::::I{片付ける} [ON]{を}
hour
(n,0)
= nous:::PERIOD: {時間}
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
= nous:::BODY: {腕}
= nous:::TOOL: {武器}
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
=@nous:::FEELING: {驚き}
accept
(v,0000)
= it1::::I{受け入れる} [ON]{を}
approach
(v,0000)
= it1::::K{近づく} [ON]{を}
= it1::::M{取り組む} [ON]{を}
(n,0)
=@nous:::METHOD: {方法}
=@nous:::METHOD: {接近}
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
= nous:::IDEA: {見方}
= nous:::IDEA: {意見}
= nous:::PICTURE: {眺め}
(v,0000)
=@it1::::I{見る} [ON]{を}
express
(v,0000)
= it1::::X{表現する} [ON]{を}
(a)
=@adj::::O{急行の}
ground
(n)
= nouc:::LOCATION: {地面}
= nous:::IDEA: {根拠}
probably
(adv)
= av1:::: {おそらく}
system
(n,0)
= nous:::METHOD: {制度}
= nous:::METHOD: {体系}
= nous:::METHOD: {システム}
today
(adv)
= av1:::: {今日}
(n,0)
=@nous:::DAY: {今日}
plant
(n,0)
= nous:::PLANT: {植物}
= nous:::BUILDING: {工場}
(v,0000)
=@it1::::I{植える} [ON]{を}
public
(a)
= adj::::O{公共の}
= adj::::O{公の}
(n)
=@nouc:::HUMAN: {大衆}
air
(n)
= nouc:::GAS: {空気}
= nous:::LOCATION: {空中}
center
(n,0)
= nous:::POSITION: {中心}
= nous:::BUILDING: {センター}
choose
(v,9900,chose,chosen)
= it1::::B{選ぶ} [ON]{を}
claim
(v,0000)
= it1::::X{主張する} [ON]{を}
= it1::::X{要求する} [ON]{を}
(n,0)
=@nous:::IDEA: {主張}
=@nous:::IDEA: {請求}
feed
(v,9900,fed,fed)
= it1::::I{食べ物を与える} [ON]{を}
= it1::::W{養う} [ON]{を}
quite
(adv)
= av1:::: {かなり}
= av1:::: {全く}
join
(v,0000)
= it1::::X{参加する} [ON]{を}
= it1::::R{加わる} [ON]{を}
= it1::::G{つなぐ} [ON]{を}
kill
(v,0000)
= it1::::S{殺す} [ON]{を}
order
(n,0)
= nous:::ACTION: {命令}
= nous:::ACTION: {注文}
= nouc:::CONDITION: {順序}
= nouc:::CONDITION: {秩序}
(v,0000)
=@it1::::I{命じる} [ON]{を}
=@it1::::X{注文する} [ON]{を}
share
(v,0000)
= it1::::X{共有する} [ON]{を}
= it1::::I{分ける} [ON]{を}
(n,0)
=@nous:::QUANTITY: {分け前}
=@nous:::QUANTITY: {株}
suddenly
(adv)
= av1:::: {突然}
fail
(v,0000)
= ii1::::X{失敗する}
= it1::::X{落第する} [ON]{を}
government
(n,0)
= nous:::ORGANIZATION: {政府}
smile
(v,0000)
= ii1::::W{笑う}
= ii1::::M{ほほえむ}
(n,0)
=@nous:::ACTION: {ほほえみ}
already
(adv)
= av1:::: {すでに}
= av1:::: {もう}
history
(n)
= nouc:::IDEA: {歴史}
list
(n,0)
= nous:::BOOK: {リスト}
= nous:::BOOK: {一覧表}
(v,0000)
=@it1::::X{列挙する} [ON]{を}
month
(n,0)
= nous:::PERIOD: {月}
= nous:::PERIOD: {か月}
recognize
(v,0000)
= it1::::X{認識する} [ON]{を}
= it1::::I{認める} [ON]{を}
tree
(n,0)
= nous:::PLANT: {木}
week
(n,0)
= nous:::PERIOD: {週}
age
(n,0)
= nous:::PERIOD: {年齢}
= nous:::PERIOD: {時代}
purpose
(n,0)
= nous:::IDEA: {目的}
war
(n,0)
= nous:::EVENT: {戦争}
company
(n,0)
= nous:::ORGANIZATION: {会社}
= nouc:::HUMAN: {仲間}
exist
(v,0000)
= ii1::::X{存在する}
low
(a,00)
= adj::::A{低い}
measure
(v,0000)
= it1::::R{測る} [ON]{を}
(n,0)
=@nous:::METHOD: {手段}
=@nous:::UNIT: {単位}
break
(v,9900,broke,broken)
= it1::::S{壊す} [ON]{を}
= it1::::R{破る} [ON]{を}
= ii1::::I{壊れる}
(n,9,broke)
=@nous:::PERIOD: {休憩}
business
(n)
= nouc:::ACTION: {商売}
= nouc:::ACTION: {事業}
= nous:::ORGANIZATION: {会社}
buy
(v,9900,bought,bought)
= it1::::W{買う} [ON]{を}
horse
(n,0)
= nous:::ANIMAL: {馬}
maintain
(v,0000)
= it1::::X{維持する} [ON]{を}
= it1::::X{主張する} [ON]{を}
pressure
(n)
= nouc:::QUANTITY: {圧力}
rest
(n)
= nouc:::ACTION: {休息}
= nous:::THING: {残り}
(v,0000)
=@ii1::::M{休む}
assume
(v,0000)
= it1::::X{仮定する} [ON]{を}
= it1::::I{引き受ける} [ON]{を}
century
(n,0)
= nous:::PERIOD: {世紀}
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
=@it1::::I{基づかせる} [ON]{を}
care
(n)
= nouc:::ACTION: {世話}
= nouc:::ACTION: {注意}
(v,0000)
=@ii1::::X{気にする}
feeling
(n,0)
= nous:::FEELING: {感情}
= nous:::FEELING: {気持ち}
mother
(n,0)
= nous:::HUMAN: {母}
picture
(n,0)
= nous:::PICTURE: {絵}
= nous:::PICTURE: {写真}
(v,0000)
=@it1::::K{描く} [ON]{を}
prevent
(v,0000)
= it1::::G{防ぐ} [ON]{を}
= it1::::I{妨げる} [ON]{を}
remove
(v,0000)
= it1::::K{取り除く} [ON]{を}
thought
(n,0)
= nous:::IDEA: {考え}
= nous:::IDEA: {思考}
course
(n,0)
= nous:::METHOD: {進路}
= nous:::ACTION: {講座}
= nous:::FOOD: {料理}
land
(n)
= nouc:::LOCATION: {土地}
= nouc:::LOCATION: {陸}
= nous:::NATION: {国}
(v,0000)
=@ii1::::X{着陸する}
permit
(v,9909,permitted,permitted,permitting)
= it1::::S{許す} [ON]{を}
= it1::::X{許可する} [ON]{を}
(n,0)
=@nous:::BOOK: {許可証}
achieve
(v,0000)
= it1::::X{達成する} [ON]{を}
deal
(n,9,dealt)
= nous:::ACTION: {取引}
(v,9900,dealt,dealt)
=@ii1::::W{扱う}
visit
(v,0000)
= it1::::X{訪問する} [ON]{を}
= it1::::I{訪れる} [ON]{を}
(n,0)
=@nous:::ACTION: {訪問}
fill
(v,0000)
= it1::::S{満たす} [ON]{を}
= it1::::X{いっぱいにする} [ON]{を}
method
(n,0)
= nous:::METHOD: {方法}
sometimes
(adv)
= av1:::: {時々}
trial
(n,0)
= nous:::EVENT: {裁判}
= nous:::ACTION: {試み}
= nous:::ACTION: {試験}
true
(a,00)
= adj::::O{本当の}
= adj::::O{真実の}
effort
(n,0)
= nous:::ACTION: {努力}
evidence
(n)
= nouc:::IDEA: {証拠}
hard
(a,00)
= adj::::A{難しい}
= adj::::A{固い}
(adv)
=@av1:::: {熱心に}
=@av1:::: {激しく}
listen
(v,0000)
= it1::::K{聞く} [ON]{に}
morning
(n,0)
= nous:::IN_DAY: {朝}
= nous:::IN_DAY: {午前}
sure
(a,00)
= adj::::V{確かな}
= adj::::0{確信して}
wall
(n,0)
= nous:::BUILDING: {壁}
gun
(n,0)
= nous:::TOOL: {銃}
matter
(n,0)
= nous:::MATTER: {物質}
= nous:::CONDITION: {問題}
= nous:::CONDITION: {事柄}
(v,0000)
=@ii1::::3{重要である}
minute
(n,0)
= nous:::PERIOD: {分}
(a)
=@adj::::A{細かい}
section
(n,0)
= nous:::THING: {部分}
= nous:::THING: {区域}
= nous:::THING: {節}
shoot
(v,9900,shot,shot)
= it1::::T{撃つ} [ON]{を}
= it1::::X{撮影する} [ON]{を}
together
(adv)
= av1:::: {一緒に}
law
(n,0)
= nous:::LAW: {法律}
= nous:::LAW: {法則}
period
(n,0)
= nous:::PERIOD: {期間}
= nous:::PERIOD: {時代}
= nous:::THING: {ピリオド}
road
(n,0)
= nous:::LOCATION: {道路}
= nous:::LOCATION: {道}
sell
(v,9900,sold,sold)
= it1::::R{売る} [ON]{を}
usually
(adv)
= av1:::: {普通}
= av1:::: {たいてい}
blue
(a,00)
= adj::::A{青い}
(n)
=@nouc:::COLOR: {青}
cut
(v,9909,cut,cut,cutting)
= it1::::R{切る} [ON]{を}
= it1::::X{削減する} [ON]{を}
(n,9,cut)
=@nous:::ACTION: {切り傷}
=@nous:::ACTION: {削減}
experiment
(n,0)
= nous:::ACTION: {実験}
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
(v,0000)
=@it1::::X{処理する} [ON]{を}
realize
(v,0000)
= it1::::K{気づく} [ON]{を}
= it1::::X{実現する} [ON]{を}
stare
(v,0000)
= it1::::I{じっと見る} [ON]{に}
= it1::::I{見つめる} [ON]{に}
earth
(n)
= nouc:::LOCATION: {地球}
= nouc:::MATERIAL: {土}
fellow
(n,0)
= nous:::HUMAN: {仲間}
= nous:::HUMAN: {男}
(a,00)
=@adj::::O{仲間の}
office
(n,0)
= nous:::BUILDING: {事務所}
= nous:::BUILDING: {会社}
= nous:::POSITION: {職務}
ride
(v,9900,rode,ridden)
= it1::::R{乗る} [ON]{に}
(n,9,rode)
=@nous:::ACTION: {乗ること}
society
(n,0)
= nous:::ORGANIZATION: {社会}
= nous:::ORGANIZATION: {協会}
catch
(v,9900,caught,caught)
= it1::::I{捕まえる} [ON]{を}
= it1::::W{間に合う} [ON]{を}
charge
(n,0)
= nous:::QUANTITY: {料金}
= nous:::LAW: {告発}
(v,0000)
=@it1::::X{請求する} [ON]{を}
=@it1::::X{告発する} [ON]{を}
half
(n,9,halves)
= nous:::QUANTITY: {半分}
(a,00)
=@adj::::O{半分の}
mass
(n)
= nouc:::QUANTITY: {大量}
= nouc:::QUANTITY: {質量}
= nous:::EVENT: {ミサ}
social
(a)
= adj::::O{社会の}
= adj::::V{社交的な}
total
(a)
= adj::::O{全体の}
= adj::::O{総計の}
(n,0)
=@nous:::QUANTITY: {合計}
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
human
(a)
= adj::::O{人間の}
(n,0)
=@nous:::HUMAN: {人間}
money
(n)
= nouc:::QUANTITY: {お金}
= nouc:::QUANTITY: {金}
temperature
(n,0)
= nous:::QUANTITY: {温度}
= nous:::QUANTITY: {体温}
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
= it1::::X{発表する} [ON]{を}
= it1::::I{知らせる} [ON]{を}
available
(a)
= adj::::R{利用できる}
= adj::::R{手に入る}
condition
(n,0)
= nous:::CONDITION: {状態}
= nous:::CONDITION: {条件}
dead
(a,00)
= adj::::0{死んだ}
enemy
(n,0)
= nous:::HUMAN: {敵}
forget
(v,9909,forgot,forgotten,forgetting)
= it1::::I{忘れる} [ON]{を}
major
(a)
= adj::::V{主要な}
= adj::::V{大きな}
(n,0)
=@nous:::HUMAN: {少佐}
mention
(v,0000)
= it1::::X{言及する} [ON]{を}
(n,0)
=@nous:::ACTION: {言及}
street
(n,0)
= nous:::LOCATION: {通り}
= nous:::LOCATION: {街路}
strong
(a,00)
= adj::::A{強い}
subject
(n,0)
= nous:::IDEA: {主題}
= nous:::IDEA: {話題}
= nous:::IDEA: {科目}
= nous:::HUMAN: {臣民}
wave
(n,0)
= nous:::THING: {波}
(v,0000)
=@ii1::::R{手を振る}
attend
(v,0000)
= it1::::X{出席する} [ON]{を}
real
(a)
= adj::::O{本当の}
= adj::::O{現実の}
step
(n,0)
= nous:::ACTION: {歩み}
= nous:::ACTION: {段階}
(v,9909,stepped,stepped,stepping)
=@ii1::::M{歩む}
observe
(v,0000)
= it1::::X{観察する} [ON]{を}
= it1::::R{守る} [ON]{を}
strike
(v,9900,struck,struck)
= it1::::T{打つ} [ON]{を}
(n,9,struck)
=@nous:::EVENT: {ストライキ}
teach
(v,9900,taught,taught)
= it2::::I{教える} [QN]{に}[ON]{を}
therefore
(adv)
= av1:::: {したがって}
= av1:::: {それゆえ}
battle
(n,0)
= nous:::EVENT: {戦い}
= nous:::EVENT: {戦闘}
conduct
(v,0000)
= it1::::W{行う} [ON]{を}
= it1::::K{導く} [ON]{を}
(n)
=@nouc:::ACTION: {行い}
discover
(v,0000)
= it1::::X{発見する} [ON]{を}
full
(a,00)
= adj::::O{いっぱいの}
= adj::::V{完全な}
function
(n,0)
= nous:::METHOD: {機能}
= nous:::NUMBER: {関数}
(v,0000)
=@ii1::::X{機能する}
product
(n,0)
= nous:::THING: {製品}
= nous:::THING: {産物}
single
(a,00)
= adj::::O{一つの}
= adj::::O{独身の}
trouble
(n)
= nouc:::CONDITION: {困難}
= nouc:::CONDITION: {問題}
(v,0000)
=@it1::::I{悩ませる} [ON]{を}
various
(a)
= adj::::V{様々な}
file
(n,0)
= nous:::BOOK: {ファイル}
= nous:::BOOK: {書類}
(v,0000)
=@it1::::X{提出する} [ON]{を}
red
(a)
= adj::::A{赤い}
(n)
=@nouc:::COLOR: {赤}
sing
(v,9900,sang,sung)
= it1::::W{歌う} [ON]{を}
community
(n,0)
= nous:::ORGANIZATION: {共同体}
= nous:::ORGANIZATION: {地域社会}
else
(adv)
= av1:::: {他に}
game
(n,0)
= nous:::PLAY: {試合}
= nous:::PLAY: {ゲーム}
leg
(n,0)
= nous:::BODY: {脚}
test
(n,0)
= nous:::ACTION: {試験}
= nous:::ACTION: {テスト}
(v,0000)
=@it1::::S{試す} [ON]{を}
=@it1::::X{検査する} [ON]{を}
bear
(v,9900,bore,borne)
= it1::::I{耐える} [ON]{を}
= it1::::M{産む} [ON]{を}
(n,9,bore)
=@nous:::ANIMAL: {熊}
discuss
(v,0000)
= it1::::X{議論する} [ON]{を}
= it1::::W{話し合う} [ON]{を}
heart
(n,0)
= nous:::BODY: {心臓}
= nous:::FEELING: {心}
prepare
(v,0000)
= it1::::X{準備する} [ON]{を}
situation
(n,0)
= nous:::CONDITION: {状況}
= nous:::CONDITION: {立場}
space
(n)
= nouc:::LOCATION: {空間}
= nouc:::LOCATION: {宇宙}
= nous:::QUANTITY: {余地}
finally
(adv)
= av1:::: {ついに}
= av1:::: {最後に}
stage
(n,0)
= nous:::BUILDING: {舞台}
= nous:::PERIOD: {段階}
supply
(n,0)
= nous:::QUANTITY: {供給}
(v,0000)
=@it1::::X{供給する} [ON]{を}
treat
(v,0000)
= it1::::W{扱う} [ON]{を}
= it1::::X{治療する} [ON]{を}
(n,0)
=@nous:::THING: {ごちそう}
ago
(adv)
= av1:::: {前に}
distance
(n,0)
= nous:::QUANTITY: {距離}
father
(n,0)
= nous:::HUMAN: {父}
national
(a)
= adj::::O{国家の}
= adj::::O{国民の}
necessary
(a)
= adj::::V{必要な}
operate
(v,0000)
= it1::::X{操作する} [ON]{を}
= it1::::X{運営する} [ON]{を}
= ii1::::X{手術する}
sleep
(v,9900,slept,slept)
= ii1::::R{眠る}
(n)
=@nouc:::ACTION: {睡眠}
suppose
(v,0000)
= it1::::W{思う} [ON]{を}
= it1::::X{仮定する} [ON]{を}
table
(n,0)
= nous:::THING: {テーブル}
= nous:::THING: {机}
= nous:::BOOK: {表}
window
(n,0)
= nous:::THING: {窓}
able
(a)
= adj::::V{有能な}
feature
(n,0)
= nous:::ABSTRACT: {特徴}
(v,0000)
=@it1::::X{特集する} [ON]{を}
issue
(n,0)
= nous:::IDEA: {問題}
= nous:::BOOK: {号}
(v,0000)
=@it1::::X{発行する} [ON]{を}
laugh
(v,0000)
= ii1::::W{笑う}
(n,0)
=@nous:::ACTION: {笑い}
push
(v,0000)
= it1::::S{押す} [ON]{を}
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
= nous:::HUMAN: {学生}
= nous:::HUMAN: {生徒}
forward
(adv)
= av1:::: {前へ}
(a)
=@adj::::O{前方の}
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
= it1::::X{節約する} [ON]{を}
= it1::::X{保存する} [ON]{を}
top
(n,0)
= nous:::POSITION: {頂上}
= nous:::POSITION: {上部}
(a,00)
=@adj::::O{最高の}
touch
(v,0000)
= it1::::R{触る} [ON]{を}
= it1::::I{触れる} [ON]{を}
(n,0)
=@nous:::ACTION: {接触}
town
(n,0)
= nous:::AREA: {町}
wage
(n,0)
= nous:::QUANTITY: {賃金}
attitude
(n,0)
= nous:::IDEA: {態度}
compare
(v,0000)
= it1::::I{比べる} [ON]{を}
= it1::::X{比較する} [ON]{を}
eat
(v,9900,ate,eaten)
= it1::::I{食べる} [ON]{を}
improve
(v,0000)
= it1::::X{改善する} [ON]{を}
= it1::::I{向上させる} [ON]{を}
= ii1::::R{よくなる}
left
(a,00)
= adj::::O{左の}
(n,0)
=@nous:::POSITION: {左}
member
(n,0)
= nous:::HUMAN: {会員}
= nous:::HUMAN: {一員}
normal
(a)
= adj::::O{普通の}
= adj::::V{正常な}
religious
(a)
= adj::::O{宗教の}
= adj::::A{信心深い}
short
(a,00)
= adj::::A{短い}
= adj::::A{背が低い}
slowly
(adv)
= av1:::: {ゆっくり}
admit
(v,9909,admitted,admitted,admitting)
= it1::::I{認める} [ON]{を}
attention
(n)
= nouc:::ACTION: {注意}
= nouc:::ACTION: {注目}
direction
(n,0)
= nous:::POSITION: {方向}
= nous:::ACTION: {指示}
doctor
(n,0)
= nous:::HUMAN: {医者}
= nous:::HUMAN: {博士}
imagine
(v,0000)
= it1::::X{想像する} [ON]{を}
influence
(n)
= nouc:::RELATION: {影響}
(v,0000)
=@it1::::X{影響する} [ON]{を}
average
(n,0)
= nous:::QUANTITY: {平均}
(a)
=@adj::::O{平均の}
check
(v,0000)
= it1::::X{確認する} [ON]{を}
= it1::::I{調べる} [ON]{を}
(n,0)
=@nous:::ACTION: {点検}
=@nous:::BOOK: {小切手}
data
(n)
= nouc:::IDEA: {データ}
nature
(n)
= nouc:::CONDITION: {自然}
= nouc:::CONDITION: {性質}
object
(n,0)
= nous:::THING: {物}
= nous:::THING: {物体}
= nous:::IDEA: {目的}
(v,0000)
=@ii1::::X{反対する}
patient
(n,0)
= nous:::HUMAN: {患者}
(a)
=@adj::::A{忍耐強い}
pull
(v,0000)
= it1::::K{引く} [ON]{を}
quality
(n,0)
= nous:::ABSTRACT: {質}
= nous:::ABSTRACT: {品質}
reply
(v,0000)
= ii1::::I{答える}
= ii1::::X{返事をする}
(n,0)
=@nous:::ACTION: {返事}
rifle
(n,0)
= nous:::TOOL: {ライフル}
separate
(a)
= adj::::O{別々の}
(v,0000)
=@it1::::I{分ける} [ON]{を}
sign
(n,0)
= nous:::THING: {記号}
= nous:::THING: {標識}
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
= nous:::THING: {印}
= nous:::QUANTITY: {点数}
(v,0000)
=@it1::::I{印をつける} [ON]{を}
notice
(v,0000)
= it1::::K{気づく} [ON]{を}
(n,0)
=@nous:::BOOK: {通知}
=@nous:::BOOK: {掲示}
simple
(a,00)
= adj::::V{簡単な}
= adj::::V{単純な}
size
(n,0)
= nous:::QUANTITY: {大きさ}
= nous:::QUANTITY: {サイズ}
swing
(v,9900,swung,swung)
= it1::::R{振る} [ON]{を}
= ii1::::I{揺れる}
(n,9,swung)
=@nous:::PLAY: {ぶらんこ}
art
(n)
= nouc:::PICTURE: {芸術}
= nouc:::PICTURE: {美術}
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
= nous:::QUANTITY: {値段}
= nous:::QUANTITY: {価格}
rule
(n,0)
= nous:::LAW: {規則}
= nous:::ACTION: {支配}
(v,0000)
=@it1::::X{支配する} [ON]{を}
car
(n,0)
= nous:::VEHICLE: {車}
= nous:::VEHICLE: {自動車}
declare
(v,0000)
= it1::::X{宣言する} [ON]{を}
letter
(n,0)
= nous:::BOOK: {手紙}
= nous:::LANGUAGE: {文字}
limit
(n,0)
= nous:::QUANTITY: {限界}
= nous:::QUANTITY: {制限}
(v,0000)
=@it1::::X{制限する} [ON]{を}
literature
(n)
= nouc:::BOOK: {文学}
manner
(n,0)
= nous:::METHOD: {方法}
= nous:::METHOD: {態度}
merely
(adv)
= av1:::: {単に}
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
= nous:::PICTURE: {型}
= nous:::PICTURE: {様式}
remark
(n,0)
= nous:::LANGUAGE: {意見}
= nous:::LANGUAGE: {発言}
(v,0000)
=@it1::::I{述べる} [ON]{を}
tall
(a,00)
= adj::::A{背が高い}
= adj::::A{高い}
black
(a,00)
= adj::::A{黒い}
(n)
=@nouc:::COLOR: {黒}
color
(n,0)
= nous:::COLOR: {色}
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
= nous:::FEELING: {欲望}
= nous:::FEELING: {願望}
(v,0000)
=@it1::::M{望む} [ON]{を}
destroy
(v,0000)
= it1::::X{破壊する} [ON]{を}
finish
(v,0000)
= it1::::I{終える} [ON]{を}
= it1::::I{仕上げる} [ON]{を}
(n,0)
=@nous:::MOMENT: {終わり}
paper
(n)
= nouc:::MATERIAL: {紙}
= nous:::BOOK: {新聞}
= nous:::BOOK: {論文}
regard
(v,0000)
= it3::::S{みなす} [ON]{を}[CA]{に}
= it3::::I{考える} [ON]{を}[CA]{に}
(n)
=@nouc:::FEELING: {尊敬}
=@nouc:::FEELING: {配慮}
region
(n,0)
= nous:::AREA: {地域}
= nous:::AREA: {地方}
religion
(n,0)
= nous:::IDEA: {宗教}
scene
(n,0)
= nous:::PICTURE: {場面}
= nous:::PICTURE: {景色}
success
(n)
= nouc:::EVENT: {成功}
theory
(n,0)
= nous:::IDEA: {理論}
= nous:::IDEA: {学説}
blood
(n)
= nouc:::LIQUID: {血}
dream
(n,9,dreamed)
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
= adj::::O{無料の}
(v,0000)
=@it1::::X{解放する} [ON]{を}
future
(n)
= nouc:::PERIOD: {未来}
= nouc:::PERIOD: {将来}
(a)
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
= nous:::ABSTRACT: {形}
(v,0000)
=@it1::::R{形作る} [ON]{を}
training
(n)
= nouc:::ACTION: {訓練}
attack
(v,0000)
= it1::::X{攻撃する} [ON]{を}
(n,0)
=@nous:::ACTION: {攻撃}
fit
(v,9909,fitted,fitted,fitting)
= it1::::W{合う} [ON]{を}
(a,99,fitter,fittest)
=@adj::::V{健康な}
=@adj::::0{適した}
gain
(v,0000)
= it1::::I{得る} [ON]{を}
= it1::::S{増す} [ON]{を}
(n,0)
=@nous:::QUANTITY: {利益}
=@nous:::QUANTITY: {増加}
performance
(n,0)
= nous:::EVENT: {上演}
= nous:::EVENT: {演奏}
= nouc:::QUANTITY: {性能}
= nouc:::QUANTITY: {成績}
source
(n,0)
= nous:::LOCATION: {源}
= nous:::LOCATION: {出所}
spread
(v,9900,spread,spread)
= it1::::I{広げる} [ON]{を}
= ii1::::R{広がる}
statement
(n,0)
= nous:::LANGUAGE: {声明}
= nous:::LANGUAGE: {陳述}
term
(n,0)
= nous:::LANGUAGE: {用語}
= nous:::PERIOD: {期間}
= nous:::PERIOD: {学期}
audience
(n,0)
= nous:::HUMAN: {聴衆}
= nous:::HUMAN: {観客}
basic
(a)
= adj::::V{基本的な}
command
(n,0)
= nous:::ACTION: {命令}
(v,0000)
=@it1::::I{命じる} [ON]{を}
degree
(n,0)
= nous:::QUANTITY: {程度}
= nous:::QUANTITY: {度}
= nous:::BOOK: {学位}
drink
(v,9900,drank,drunk)
= it1::::M{飲む} [ON]{を}
(n,9,drank)
=@nous:::DRINK: {飲み物}
expression
(n,0)
= nous:::LANGUAGE: {表現}
= nous:::FEELING: {表情}
extend
(v,0000)
= it1::::S{延ばす} [ON]{を}
= it1::::I{広げる} [ON]{を}
= ii1::::B{及ぶ}
mouth
(n,0)
= nous:::BODY: {口}
movement
(n,0)
= nous:::ACTION: {動き}
= nous:::ACTION: {運動}
ready
(a,00)
= adj::::0{準備ができた}
score
(n,0)
= nous:::QUANTITY: {得点}
= nous:::BOOK: {楽譜}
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
= nous:::EVENT: {行事}
fine
(a,00)
= adj::::A{素晴らしい}
= adj::::A{細かい}
= adj::::V{元気な}
(n,0)
=@nous:::QUANTITY: {罰金}
handle
(v,0000)
= it1::::W{扱う} [ON]{を}
= it1::::X{処理する} [ON]{を}
(n,0)
=@nous:::THING: {取っ手}
husband
(n,0)
= nous:::HUMAN: {夫}
refuse
(v,0000)
= it1::::R{断る} [ON]{を}
= it1::::M{拒む} [ON]{を}
sample
(n,0)
= nous:::THING: {見本}
= nous:::THING: {標本}
(v,0000)
=@it1::::X{試食する} [ON]{を}
sort
(n,0)
= nous:::ABSTRACT: {種類}
(v,0000)
=@it1::::X{分類する} [ON]{を}
corner
(n,0)
= nous:::POSITION: {角}
= nous:::POSITION: {隅}
cry
(v,0000)
= ii1::::K{泣く}
= ii1::::B{叫ぶ}
(n,0)
=@nous:::SOUND: {叫び声}
fly
(v,9900,flew,flown)
= ii1::::B{飛ぶ}
(n,9,flew)
=@nous:::INSECT: {ハエ}
guess
(v,0000)
= it1::::X{推測する} [ON]{を}
(n,0)
=@nous:::IDEA: {推測}
opportunity
(n,0)
= nous:::CONDITION: {機会}
similar
(a)
= adj::::I{似ている}
= adj::::V{同様な}
south
(n)
= nouc:::POSITION: {南}
(a,00)
=@adj::::O{南の}
suffer
(v,0000)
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
=@nous:::FEELING: {心配}
anode
(n,0)
= nous:::THING: {陽極}
basis
(n,9,bases)
= nous:::IDEA: {基礎}
= nous:::IDEA: {根拠}
encourage
(v,0000)
= it1::::S{励ます} [ON]{を}
= it1::::X{奨励する} [ON]{を}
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
= nous:::PICTURE: {映画}
= nous:::PICTURE: {フィルム}
glance
(v,0000)
= ii1::::I{ちらりと見る}
(n,0)
=@nous:::ACTION: {一見}
indeed
(adv)
= av1:::: {実に}
= av1:::: {確かに}
miss
(v,0000)
= it1::::S{逃す} [ON]{を}
= it1::::S{見逃す} [ON]{を}
= it1::::W{寂しく思う} [ON]{を}
tone
(n,0)
= nous:::SOUND: {調子}
= nous:::SOUND: {音色}
avoid
(v,0000)
= it1::::I{避ける} [ON]{を}
cross
(v,0000)
= it1::::R{横切る} [ON]{を}
= it1::::R{渡る} [ON]{を}
(n,0)
=@nous:::THING: {十字架}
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
late
(a,00)
= adj::::A{遅い}
= adj::::O{故人の}
(adv)
=@av1:::: {遅く}
music
(n)
= nouc:::SOUND: {音楽}
perform
(v,0000)
= it1::::W{行う} [ON]{を}
= it1::::I{演じる} [ON]{を}
= it1::::X{演奏する} [ON]{を}
simply
(adv)
= av1:::: {単に}
= av1:::: {簡単に}
words
(n,0)
= nous:::LANGUAGE: {言葉}
book
(n,0)
= nous:::BOOK: {本}
= nous:::BOOK: {書籍}
(v,0000)
=@it1::::X{予約する} [ON]{を}
difficult
(a)
= adj::::A{難しい}
= adj::::V{困難な}
exercise
(n,0)
= nous:::ACTION: {運動}
= nous:::ACTION: {練習}
(v,0000)
=@ii1::::X{運動する}
growth
(n)
= nouc:::EVENT: {成長}
= nouc:::EVENT: {増加}
insist
(v,0000)
= ii1::::X{主張する}
= ii1::::R{言い張る}
percent
(n,0)
= nous:::UNIT: {パーセント}
refer
(v,9909,referred,referred,referring)
= ii1::::X{言及する}
= ii1::::X{参照する}
repeat
(v,0000)
= it1::::S{繰り返す} [ON]{を}
affect
(v,0000)
= it1::::X{影響する} [ON]{を}
army
(n,0)
= nous:::ORGANIZATION: {軍隊}
= nous:::ORGANIZATION: {陸軍}
piece
(n,0)
= nous:::THING: {一片}
= nous:::THING: {一個}
= nous:::THING: {作品}
story
(n,0)
= nous:::BOOK: {物語}
= nous:::BOOK: {話}
aid
(n)
= nouc:::ACTION: {援助}
(v,0000)
=@it1::::I{助ける} [ON]{を}
bad
(a,99,worse,worst)
= adj::::A{悪い}
chance
(n,0)
= nous:::CONDITION: {機会}
= nous:::CONDITION: {可能性}
firm
(n,0)
= nous:::ORGANIZATION: {会社}
(a,00)
=@adj::::A{堅い}
=@adj::::0{しっかりした}
gray
(a,00)
= adj::::O{灰色の}
(n)
=@nouc:::COLOR: {灰色}
party
(n,0)
= nous:::EVENT: {パーティー}
= nous:::ORGANIZATION: {政党}
political
(a)
= adj::::O{政治の}
= adj::::V{政治的な}
shout
(v,0000)
= ii1::::B{叫ぶ}
(n,0)
=@nous:::SOUND: {叫び}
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
= nous:::VEHICLE: {列車}
= nous:::VEHICLE: {電車}
(v,0000)
=@it1::::X{訓練する} [ON]{を}
address
(n,0)
= nous:::LOCATION: {住所}
= nous:::LANGUAGE: {演説}
(v,0000)
=@it1::::I{話しかける} [ON]{を}
=@it1::::M{取り組む} [ON]{を}
front
(n,0)
= nous:::POSITION: {前}
= nous:::POSITION: {正面}
(a,00)
=@adj::::O{前の}
hot
(a,99,hotter,hottest)
= adj::::A{熱い}
= adj::::A{暑い}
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
=@nous:::ACTION: {約束}
reveal
(v,0000)
= it1::::X{明らかにする} [ON]{を}
settle
(v,0000)
= it1::::X{解決する} [ON]{を}
= it1::::I{決める} [ON]{を}
= ii1::::X{定住する}
strength
(n)
= nouc:::QUANTITY: {力}
= nouc:::QUANTITY: {強さ}
trade
(n)
= nouc:::ACTION: {貿易}
= nouc:::ACTION: {取引}
(v,0000)
=@ii1::::X{取引する}
floor
(n,0)
= nous:::BUILDING: {床}
= nous:::BUILDING: {階}
kid
(n,0)
= nous:::HUMAN: {子供}
(v,9909,kidded,kidded,kidding)
=@ii1::::W{からかう}
policy
(n,0)
= nous:::METHOD: {政策}
= nous:::METHOD: {方針}
property
(n)
= nouc:::THING: {財産}
= nous:::ABSTRACT: {性質}
= nous:::ABSTRACT: {特性}
select
(v,0000)
= it1::::B{選ぶ} [ON]{を}
shelter
(n,0)
= nous:::BUILDING: {避難所}
= nous:::BUILDING: {住まい}
(v,0000)
=@it1::::X{保護する} [ON]{を}
soon
(adv)
= av1:::: {すぐに}
= av1:::: {まもなく}
tax
(n,0)
= nous:::QUANTITY: {税金}
cold
(a,00)
= adj::::A{寒い}
= adj::::A{冷たい}
(n,0)
=@nous:::CONDITION: {風邪}
flow
(v,0000)
= ii1::::I{流れる}
(n,0)
=@nous:::EVENT: {流れ}
hair
(n)
= nouc:::BODY: {髪}
= nouc:::BODY: {毛}
hate
(v,0000)
= it1::::M{憎む} [ON]{を}
= it1::::W{嫌う} [ON]{を}
(n)
=@nouc:::FEELING: {憎しみ}
heavy
(a,00)
= adj::::A{重い}
practice
(n,0)
= nous:::ACTION: {練習}
= nous:::ACTION: {実践}
(v,0000)
=@it1::::X{練習する} [ON]{を}
spring
(n,9,sprang)
= nous:::SEASON: {春}
= nous:::TOOL: {ばね}
= nous:::LIQUID: {泉}
(v,9900,sprang,sprung)
=@ii1::::B{跳ぶ}
store
(n,0)
= nous:::BUILDING: {店}
(v,0000)
=@it1::::I{蓄える} [ON]{を}
treatment
(n,0)
= nous:::ACTION: {治療}
= nous:::ACTION: {扱い}
court
(n,0)
= nous:::ORGANIZATION: {裁判所}
= nous:::LOCATION: {コート}
education
(n)
= nouc:::ACTION: {教育}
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
role
(n,0)
= nous:::ACTION: {役割}
= nous:::ACTION: {役}
roll
(v,0000)
= ii1::::R{転がる}
= it1::::S{転がす} [ON]{を}
(n,0)
=@nous:::THING: {巻いたもの}
summer
(n,0)
= nous:::SEASON: {夏}
sun
(n,0)
= nous:::THING: {太陽}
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
= nous:::THING: {板}
= nous:::ORGANIZATION: {委員会}
(v,0000)
=@it1::::R{乗る} [ON]{に}
dust
(n)
= nouc:::MATERIAL: {ほこり}
= nouc:::MATERIAL: {ちり}
eliminate
(v,0000)
= it1::::X{除去する} [ON]{を}
employ
(v,0000)
= it1::::W{雇う} [ON]{を}
= it1::::I{用いる} [ON]{を}
employee
(n,0)
= nous:::HUMAN: {従業員}
english
(n)
= nouc:::LANGUAGE: {英語}
(a)
=@adj::::O{英語の}
=@adj::::O{イギリスの}
farm
(n,0)
= nous:::LOCATION: {農場}
instead
(adv)
= av1:::: {代わりに}
language
(n,0)
= nous:::LANGUAGE: {言語}
= nous:::LANGUAGE: {言葉}
lip
(n,0)
= nous:::BODY: {唇}
maybe
(adv)
= av1:::: {たぶん}
pain
(n,0)
= nous:::FEELING: {痛み}
= nous:::FEELING: {苦痛}
possibility
(n,0)
= nous:::CONDITION: {可能性}
travel
(v,9909,travelled,travelled,travelling)
= ii1::::X{旅行する}
(n)
=@nouc:::ACTION: {旅行}
bed
(n,0)
= nous:::THING: {ベッド}
= nous:::THING: {寝台}
effective
(a)
= adj::::V{効果的な}
= adj::::V{有効な}
final
(a)
= adj::::O{最後の}
= adj::::O{最終の}
inch
(n,0)
= nous:::UNIT: {インチ}
private
(a)
= adj::::V{私的な}
= adj::::O{個人の}
procedure
(n,0)
= nous:::METHOD: {手順}
= nous:::METHOD: {手続き}
production
(n)
= nouc:::ACTION: {生産}
= nouc:::ACTION: {製作}
recommend
(v,0000)
= it1::::X{推薦する} [ON]{を}
= it1::::I{勧める} [ON]{を}
ship
(n,0)
= nous:::VEHICLE: {船}
(v,9909,shipped,shipped,shipping)
=@it1::::X{発送する} [ON]{を}
speed
(n,0)
= nous:::QUANTITY: {速度}
= nous:::QUANTITY: {スピード}
certainly
(adv)
= av1:::: {確かに}
= av1:::: {きっと}
comrade
(n,0)
= nous:::HUMAN: {同志}
= nous:::HUMAN: {仲間}
finger
(n,0)
= nous:::BODY: {指}
jew
(n,0)
= nous:::HUMAN: {ユダヤ人}
knee
(n,0)
= nous:::BODY: {ひざ}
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
= nous:::QUANTITY: {支払い}
reaction
(n,0)
= nous:::ACTION: {反応}
river
(n,0)
= nous:::LOCATION: {川}
somewhat
(adv)
= av1:::: {いくぶん}
arise
(v,9900,arose,arisen)
= ii1::::I{生じる}
= ii1::::R{起こる}
benefit
(n,0)
= nous:::QUANTITY: {利益}
= nous:::QUANTITY: {恩恵}
(v,9909,benefitted,benefitted,benefitting)
=@it1::::I{利益を得る} [ON]{を}
building
(n,0)
= nous:::BUILDING: {建物}
= nous:::BUILDING: {ビル}
character
(n,0)
= nous:::ABSTRACT: {性格}
= nous:::ABSTRACT: {特徴}
= nous:::HUMAN: {登場人物}
= nous:::LANGUAGE: {文字}
collect
(v,0000)
= it1::::I{集める} [ON]{を}
comment
(n,0)
= nous:::LANGUAGE: {論評}
= nous:::LANGUAGE: {コメント}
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
importance
(n)
= nouc:::ABSTRACT: {重要性}
mile
(n,0)
= nous:::UNIT: {マイル}
nod
(v,9909,nodded,nodded,nodding)
= ii1::::K{うなずく}
pound
(n,0)
= nous:::UNIT: {ポンド}
(v,0000)
=@it1::::T{強く打つ} [ON]{を}
publish
(v,0000)
= it1::::X{出版する} [ON]{を}
= it1::::X{発表する} [ON]{を}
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
= nous:::ACTION: {発砲}
= nous:::PICTURE: {写真}
threaten
(v,0000)
= it1::::S{脅す} [ON]{を}
= it1::::S{脅かす} [ON]{を}
blow
(v,9900,blew,blown)
= it1::::K{吹く} [ON]{を}
(n,9,blew)
=@nous:::ACTION: {打撃}
daily
(a,00)
= adj::::O{毎日の}
(adv)
=@av1:::: {毎日}
emerge
(v,0000)
= ii1::::I{現れる}
identify
(v,0000)
= it1::::X{確認する} [ON]{を}
= it1::::X{特定する} [ON]{を}
military
(a)
= adj::::O{軍の}
= adj::::O{軍事の}
(n)
=@nouc:::ORGANIZATION: {軍隊}
nearly
(adv)
= av1:::: {ほとんど}
research
(n)
= nouc:::ACTION: {研究}
= nouc:::ACTION: {調査}
(v,0000)
=@it1::::X{研究する} [ON]{を}
song
(n,0)
= nous:::SOUND: {歌}
stem
(n,0)
= nous:::PLANT: {茎}
= nous:::PLANT: {幹}
(v,9909,stemmed,stemmed,stemming)
=@ii1::::X{由来する}
struggle
(v,0000)
= ii1::::X{奮闘する}
= ii1::::X{苦闘する}
(n,0)
=@nous:::ACTION: {闘争}
text
(n,0)
= nous:::BOOK: {本文}
= nous:::BOOK: {テキスト}
afternoon
(n,0)
= nous:::IN_DAY: {午後}
analysis
(n,9,analyses)
= nous:::ACTION: {分析}
apparently
(adv)
= av1:::: {どうやら}
= av1:::: {明らかに}
arrive
(v,0000)
= ii1::::X{到着する}
= ii1::::K{着く}
beat
(v,9900,beat,beaten)
= it1::::T{打つ} [ON]{を}
= it1::::S{負かす} [ON]{を}
(n,9,beat)
=@nous:::SOUND: {拍子}
dance
(v,0000)
= ii1::::R{踊る}
(n,0)
=@nous:::ACTION: {ダンス}
=@nous:::ACTION: {踊り}
dictionary
(n,0)
= nous:::BOOK: {辞書}
discussion
(n,0)
= nous:::ACTION: {議論}
= nous:::ACTION: {話し合い}
existence
(n)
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
= nous:::QUANTITY: {寸法}
memory
(n,0)
= nous:::IDEA: {記憶}
= nous:::IDEA: {思い出}
= nous:::COMPUTER: {メモリー}
particle
(n,0)
= nous:::THING: {粒子}
poor
(a,00)
= adj::::A{貧しい}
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
= nous:::LOCATION: {用地}
= nous:::LOCATION: {場所}
= nous:::COMPUTER: {サイト}
spot
(n,0)
= nous:::LOCATION: {地点}
= nous:::LOCATION: {場所}
= nous:::THING: {斑点}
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
= nous:::UNIT: {単位}
= nous:::ORGANIZATION: {部隊}
urge
(v,0000)
= it1::::S{促す} [ON]{を}
= it1::::X{説得する} [ON]{を}
(n,0)
=@nous:::FEELING: {衝動}
argue
(v,0000)
= ii1::::X{議論する}
= ii1::::X{主張する}
bank
(n,0)
= nous:::ORGANIZATION: {銀行}
= nous:::LOCATION: {土手}
dominant
(a)
= adj::::V{支配的な}
= adj::::V{優勢な}
image
(n,0)
= nous:::PICTURE: {像}
= nous:::PICTURE: {画像}
= nous:::PICTURE: {イメージ}
immediately
(adv)
= av1:::: {すぐに}
= av1:::: {ただちに}
introduce
(v,0000)
= it1::::X{紹介する} [ON]{を}
= it1::::X{導入する} [ON]{を}
murder
(n,0)
= nous:::EVENT: {殺人}
(v,0000)
=@it1::::S{殺す} [ON]{を}
operation
(n,0)
= nous:::ACTION: {作業}
= nous:::ACTION: {操作}
= nous:::ACTION: {手術}
= nous:::EVENT: {作戦}
team
(n,0)
= nous:::ORGANIZATION: {チーム}
volume
(n,0)
= nous:::QUANTITY: {量}
= nous:::QUANTITY: {音量}
= nous:::BOOK: {巻}
active
(a)
= adj::::V{活動的な}
= adj::::V{積極的な}
block
(n,0)
= nous:::THING: {かたまり}
= nous:::AREA: {区画}
(v,0000)
=@it1::::G{ふさぐ} [ON]{を}
catholic
(a)
= adj::::O{カトリックの}
(n,0)
=@nous:::HUMAN: {カトリック教徒}
circumstance
(n,0)
= nous:::CONDITION: {状況}
= nous:::CONDITION: {事情}
contact
(n,0)
= nous:::ACTION: {接触}
= nous:::ACTION: {連絡}
(v,0000)
=@it1::::X{連絡する} [ON]{を}
ear
(n,0)
= nous:::BODY: {耳}
emotion
(n,0)
= nous:::FEELING: {感情}
escape
(v,0000)
= ii1::::I{逃げる}
(n,0)
=@nous:::ACTION: {逃亡}
generally
(adv)
= av1:::: {一般に}
= av1:::: {たいてい}
lower
(a)
= adj::::A{より低い}
= adj::::O{下の}
(v,0000)
=@it1::::I{下げる} [ON]{を}
manager
(n,0)
= nous:::HUMAN: {支配人}
= nous:::HUMAN: {経営者}
pause
(v,0000)
= ii1::::X{一休みする}
(n,0)
=@nous:::PERIOD: {休止}
progress
(n)
= nouc:::EVENT: {進歩}
= nouc:::EVENT: {前進}
(v,0000)
=@ii1::::X{進歩する}
service
(n,0)
= nous:::ACTION: {奉仕}
= nous:::ACTION: {サービス}
= nous:::ACTION: {勤務}
son
(n,0)
= nous:::HUMAN: {息子}
wrong
(a,00)
= adj::::0{間違った}
= adj::::A{悪い}
(adv)
=@av1:::: {間違って}
actually
(adv)
= av1:::: {実際に}
aim
(n,0)
= nous:::IDEA: {目的}
= nous:::IDEA: {ねらい}
(v,0000)
=@it1::::W{狙う} [ON]{を}
brush
(n,0)
= nous:::TOOL: {ブラシ}
= nous:::TOOL: {筆}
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
deliver
(v,0000)
= it1::::X{配達する} [ON]{を}
= it1::::I{届ける} [ON]{を}
doubt
(n,0)
= nous:::FEELING: {疑い}
(v,0000)
=@it1::::W{疑う} [ON]{を}
dress
(n,0)
= nous:::CLOTHING: {ドレス}
= nous:::CLOTHING: {服}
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
lieutenant
(n,0)
= nous:::HUMAN: {中尉}
match
(n,0)
= nous:::PLAY: {試合}
= nous:::TOOL: {マッチ}
(v,0000)
=@it1::::X{調和する} [ON]{を}
nation
(n,0)
= nous:::NATION: {国家}
= nous:::NATION: {国民}
recent
(a)
= adj::::O{最近の}
sight
(n)
= nouc:::FEELING: {視力}
= nous:::PICTURE: {光景}
skill
(n,0)
= nous:::METHOD: {技術}
= nous:::METHOD: {技能}
sky
(n,0)
= nous:::LOCATION: {空}
vocational
(a)
= adj::::O{職業の}
ball
(n,0)
= nous:::THING: {ボール}
= nous:::THING: {玉}
= nous:::EVENT: {舞踏会}
crowd
(n,0)
= nous:::HUMAN: {群衆}
= nous:::HUMAN: {人混み}
detail
(n,0)
= nous:::THING: {詳細}
= nous:::THING: {細部}
difficulty
(n,0)
= nous:::CONDITION: {困難}
= nous:::CONDITION: {難しさ}
element
(n,0)
= nous:::THING: {要素}
= nous:::THING: {元素}
entire
(a)
= adj::::O{全体の}
equipment
(n)
= nouc:::TOOL: {装置}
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
hurry
(v,0000)
= ii1::::G{急ぐ}
(n)
=@nouc:::CONDITION: {急ぎ}
length
(n,0)
= nous:::QUANTITY: {長さ}
maximum
(n,0)
= nous:::QUANTITY: {最大}
(a)
=@adj::::O{最大の}
model
(n,0)
= nous:::THING: {模型}
= nous:::HUMAN: {モデル}
= nous:::METHOD: {型}
paint
(n)
= nouc:::MATERIAL: {ペンキ}
= nouc:::MATERIAL: {絵の具}
(v,0000)
=@it1::::R{塗る} [ON]{を}
=@it1::::K{描く} [ON]{を}
proceed
(v,0000)
= ii1::::M{進む}
= ii1::::I{続ける}
project
(n,0)
= nous:::IDEA: {計画}
= nous:::IDEA: {事業}
(v,0000)
=@it1::::X{投影する} [ON]{を}
release
(v,0000)
= it1::::X{解放する} [ON]{を}
= it1::::X{発表する} [ON]{を}
(n,0)
=@nous:::ACTION: {解放}
=@nous:::ACTION: {発売}
requirement
(n,0)
= nous:::CONDITION: {必要条件}
= nous:::CONDITION: {要求}
sale
(n,0)
= nous:::ACTION: {販売}
= nous:::ACTION: {特売}
search
(v,0000)
= it1::::S{探す} [ON]{を}
= it1::::X{捜索する} [ON]{を}
(n,0)
=@nous:::ACTION: {捜索}
=@nous:::ACTION: {検索}
solid
(a)
= adj::::O{固体の}
= adj::::A{堅い}
(n,0)
=@nous:::THING: {固体}
structure
(n,0)
= nous:::ABSTRACT: {構造}
= nous:::BUILDING: {建造物}
transfer
(v,9909,transferred,transferred,transferring)
= it1::::S{移す} [ON]{を}
= it1::::I{転勤させる} [ON]{を}
(n,0)
=@nous:::ACTION: {移動}
=@nous:::ACTION: {転勤}
advance
(v,0000)
= ii1::::M{進む}
= ii1::::X{前進する}
(n,0)
=@nous:::EVENT: {進歩}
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
=@nous:::HUMAN: {キリスト教徒}
column
(n,0)
= nous:::THING: {柱}
= nous:::BOOK: {欄}
= nous:::BOOK: {コラム}
completely
(adv)
= av1:::: {完全に}
derive
(v,0000)
= it1::::S{引き出す} [ON]{を}
= ii1::::X{由来する}
distribution
(n)
= nouc:::ACTION: {分配}
= nouc:::ACTION: {配布}
= nouc:::ACTION: {分布}
energy
(n)
= nouc:::QUANTITY: {エネルギー}
= nouc:::QUANTITY: {精力}
happy
(a,00)
= adj::::V{幸せな}
= adj::::A{うれしい}
impossible
(a)
= adj::::V{不可能な}
objective
(n,0)
= nous:::IDEA: {目的}
= nous:::IDEA: {目標}
(a)
=@adj::::V{客観的な}
phase
(n,0)
= nous:::PERIOD: {段階}
= nous:::PERIOD: {局面}
protestant
(n,0)
= nous:::HUMAN: {プロテスタント}
(a)
=@adj::::O{プロテスタントの}
yard
(n,0)
= nous:::LOCATION: {庭}
= nous:::UNIT: {ヤード}
adopt
(v,0000)
= it1::::X{採用する} [ON]{を}
= it1::::X{養子にする} [ON]{を}
argument
(n,0)
= nous:::LANGUAGE: {議論}
= nous:::LANGUAGE: {論争}
= nous:::LANGUAGE: {口論}
award
(n,0)
= nous:::THING: {賞}
(v,0000)
=@it2::::I{与える} [QN]{に}[ON]{を}
=@it2::::X{授与する} [QN]{に}[ON]{を}
behavior
(n)
= nouc:::ACTION: {行動}
= nouc:::ACTION: {振る舞い}
bend
(v,9900,bent,bent)
= it1::::I{曲げる} [ON]{を}
= ii1::::R{曲がる}
characteristic
(n,0)
= nous:::ABSTRACT: {特徴}
= nous:::ABSTRACT: {特性}
(a)
=@adj::::V{特徴的な}
clean
(a,00)
= adj::::V{きれいな}
= adj::::V{清潔な}
(v,0000)
=@it1::::X{掃除する} [ON]{を}
coffee
(n)
= nouc:::DRINK: {コーヒー}
confront
(v,0000)
= it1::::X{直面する} [ON]{を}
= it1::::W{立ち向かう} [ON]{を}
cool
(a,00)
= adj::::A{涼しい}
= adj::::V{冷静な}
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
=@nous:::QUANTITY: {補助金}
greater
(a)
= adj::::A{より大きい}
hall
(n,0)
= nous:::BUILDING: {ホール}
= nous:::BUILDING: {会館}
= nous:::BUILDING: {廊下}
labor
(n)
= nouc:::ACTION: {労働}
= nouc:::HUMAN: {労働者}
lay
(v,9900,laid,laid)
= it1::::K{置く} [ON]{を}
= it1::::I{横たえる} [ON]{を}
marry
(v,0000)
= it1::::X{結婚する} [ON]{と}
newspaper
(n,0)
= nous:::BOOK: {新聞}
personal
(a)
= adj::::V{個人的な}
purchase
(v,0000)
= it1::::X{購入する} [ON]{を}
(n,0)
=@nous:::ACTION: {購入}
radiation
(n)
= nouc:::THING: {放射線}
= nouc:::THING: {放射}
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
= nous:::LANGUAGE: {題名}
= nous:::LANGUAGE: {タイトル}
= nous:::LANGUAGE: {肩書き}
west
(n)
= nouc:::POSITION: {西}
(a,00)
=@adj::::O{西の}
additional
(a)
= adj::::O{追加の}
allotment
(n,0)
= nous:::QUANTITY: {割り当て}
appropriate
(a)
= adj::::V{適切な}
assign
(v,0000)
= it2::::I{割り当てる} [QN]{に}[ON]{を}
= it2::::X{任命する} [QN]{に}[ON]{を}
captain
(n,0)
= nous:::HUMAN: {船長}
= nous:::HUMAN: {主将}
= nous:::HUMAN: {大尉}
carefully
(adv)
= av1:::: {注意深く}
college
(n,0)
= nous:::ORGANIZATION: {大学}
completion
(n)
= nouc:::EVENT: {完成}
display
(v,0000)
= it1::::X{展示する} [ON]{を}
= it1::::X{表示する} [ON]{を}
(n,0)
=@nous:::COMPUTER: {表示装置}
=@nous:::ACTION: {展示}
encounter
(v,0000)
= it1::::W{出会う} [ON]{を}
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
= nous:::PLANT: {いちじく}
= nous:::PICTURE: {図}
former
(a)
= adj::::O{前の}
= adj::::O{元の}
(n,0)
=@nous:::THING: {前者}
income
(n,0)
= nous:::QUANTITY: {収入}
= nous:::QUANTITY: {所得}
knowledge
(n)
= nouc:::IDEA: {知識}
loss
(n,0)
= nous:::QUANTITY: {損失}
= nous:::EVENT: {敗北}
muscle
(n,0)
= nous:::BODY: {筋肉}
natural
(a)
= adj::::O{自然の}
= adj::::O{当然の}
north
(n)
= nouc:::POSITION: {北}
(a,00)
=@adj::::O{北の}
possess
(v,0000)
= it1::::X{所有する} [ON]{を}
roar
(v,0000)
= ii1::::I{ほえる}
(n,0)
=@nous:::SOUND: {ほえ声}
=@nous:::SOUND: {とどろき}
sentence
(n,0)
= nous:::LANGUAGE: {文}
= nous:::LAW: {判決}
(v,0000)
=@it1::::S{判決を下す} [ON]{を}
style
(n,0)
= nous:::METHOD: {様式}
= nous:::METHOD: {スタイル}
thin
(a,99,thinner,thinnest)
= adj::::A{薄い}
= adj::::0{やせた}
= adj::::A{細い}
artist
(n,0)
= nous:::HUMAN: {芸術家}
= nous:::HUMAN: {画家}
aspect
(n,0)
= nous:::ABSTRACT: {側面}
= nous:::ABSTRACT: {様相}
author
(n,0)
= nous:::HUMAN: {著者}
= nous:::HUMAN: {作家}
balance
(n)
= nouc:::CONDITION: {均衡}
= nouc:::CONDITION: {バランス}
= nous:::QUANTITY: {残高}
(v,0000)
=@it1::::I{釣り合わせる} [ON]{を}
camp
(n,0)
= nous:::LOCATION: {キャンプ}
= nous:::LOCATION: {野営地}
(v,0000)
=@ii1::::X{キャンプする}
clothes
(n,9,clothes)
= nous:::CLOTHING: {服}
= nous:::CLOTHING: {衣服}
cloud
(n,0)
= nous:::WEATHER: {雲}
define
(v,0000)
= it1::::X{定義する} [ON]{を}
dog
(n,0)
= nous:::ANIMAL: {犬}
earlier
(adv)
= av1:::: {以前に}
(a)
=@adj::::A{より早い}
enable
(v,0000)
= it1::::X{可能にする} [ON]{を}
favor
(n,0)
= nous:::ACTION: {好意}
= nous:::ACTION: {親切}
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
= nouc:::QUANTITY: {暑さ}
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
=@nous:::HUMAN: {自由主義者}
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
= nous:::VEHICLE: {飛行機}
= nous:::POSITION: {平面}
protect
(v,0000)
= it1::::R{守る} [ON]{を}
= it1::::X{保護する} [ON]{を}
schedule
(n,0)
= nous:::BOOK: {予定表}
= nous:::BOOK: {スケジュール}
(v,0000)
=@it1::::X{予定する} [ON]{を}
specific
(a)
= adj::::O{特定の}
= adj::::V{具体的な}
square
(n,0)
= nous:::LOCATION: {広場}
= nous:::PICTURE: {正方形}
(a,00)
=@adj::::A{四角い}
surprise
(n,0)
= nous:::FEELING: {驚き}
(v,0000)
=@it1::::I{驚かせる} [ON]{を}
wild
(a,00)
= adj::::O{野生の}
= adj::::V{乱暴な}
arc
(n,0)
= nous:::PICTURE: {弧}
brother
(n,0)
= nous:::HUMAN: {兄弟}
= nous:::HUMAN: {兄}
= nous:::HUMAN: {弟}
conclude
(v,0000)
= it1::::S{結論を下す} [ON]{を}
= it1::::I{終える} [ON]{を}
kitchen
(n,0)
= nous:::BUILDING: {台所}
presently
(adv)
= av1:::: {まもなく}
= av1:::: {現在}
rain
(n)
= nouc:::WEATHER: {雨}
(v,0000)
=@ii1::::R{雨が降る}
respect
(n)
= nouc:::FEELING: {尊敬}
= nous:::ABSTRACT: {点}
(v,0000)
=@it1::::X{尊敬する} [ON]{を}
sharp
(a,00)
= adj::::A{鋭い}
smell
(n,0)
= nous:::FEELING: {におい}
(v,0000)
=@it1::::G{においをかぐ} [ON]{を}
tradition
(n,0)
= nous:::IDEA: {伝統}
understanding
(n)
= nouc:::IDEA: {理解}
woods
(n,9,woods)
= nous:::LOCATION: {森}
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
= nous:::BOOK: {章}
circle
(n,0)
= nous:::PICTURE: {円}
= nous:::ORGANIZATION: {仲間}
(v,0000)
=@it1::::M{囲む} [ON]{を}
class
(n,0)
= nous:::ORGANIZATION: {クラス}
= nous:::ORGANIZATION: {学級}
= nous:::ABSTRACT: {階級}
= nous:::ABSTRACT: {種類}
= nous:::ACTION: {授業}
double
(a,00)
= adj::::O{二倍の}
= adj::::O{二重の}
(v,0000)
=@it1::::X{二倍にする} [ON]{を}
dry
(a,00)
= adj::::0{乾いた}
(v,0000)
=@it1::::S{乾かす} [ON]{を}
=@ii1::::K{乾く}
gather
(v,0000)
= it1::::I{集める} [ON]{を}
= ii1::::R{集まる}
grass
(n)
= nouc:::PLANT: {草}
= nouc:::PLANT: {芝生}
intend
(v,0000)
= it1::::X{意図する} [ON]{を}
= it1::::3{つもりである} [ON]{を}
neighborhood
(n,0)
= nous:::AREA: {近所}
= nous:::AREA: {地域}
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
= adj::::0{成功した}
teacher
(n,0)
= nous:::HUMAN: {先生}
= nous:::HUMAN: {教師}
tooth
(n,9,teeth)
= nous:::BODY: {歯}
victory
(n,0)
= nous:::EVENT: {勝利}
warm
(a,00)
= adj::::A{暖かい}
= adj::::A{温かい}
(v,0000)
=@it1::::I{温める} [ON]{を}
wash
(v,0000)
= it1::::W{洗う} [ON]{を}
weight
(n,0)
= nous:::QUANTITY: {重さ}
= nous:::QUANTITY: {体重}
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
= nous:::QUANTITY: {深さ}
essential
(a)
= adj::::V{不可欠な}
= adj::::V{本質的な}
illustrate
(v,0000)
= it1::::X{説明する} [ON]{を}
= it1::::X{図解する} [ON]{を}
intensity
(n)
= nouc:::QUANTITY: {強さ}
= nouc:::QUANTITY: {強度}
mission
(n,0)
= nous:::ACTION: {任務}
= nous:::ACTION: {使命}
= nous:::ORGANIZATION: {使節団}
news
(n)
= nouc:::IDEA: {ニュース}
= nouc:::IDEA: {知らせ}
oppose
(v,0000)
= it1::::X{反対する} [ON]{を}
portion
(n,0)
= nous:::QUANTITY: {部分}
= nous:::QUANTITY: {一部}
presence
(n)
= nouc:::CONDITION: {存在}
= nouc:::CONDITION: {出席}
preserve
(v,0000)
= it1::::X{保存する} [ON]{を}
= it1::::R{守る} [ON]{を}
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
= nous:::LOCATION: {海}
slide
(v,9900,slid,slid)
= ii1::::R{滑る}
(n,9,slid)
=@nous:::PICTURE: {スライド}
slow
(a,00)
= adj::::A{遅い}
= adj::::0{ゆっくりした}
(v,0000)
=@it1::::X{遅くする} [ON]{を}
southern
(a)
= adj::::O{南の}
standard
(n,0)
= nous:::QUANTITY: {基準}
= nous:::QUANTITY: {標準}
(a)
=@adj::::O{標準の}
stock
(n,0)
= nous:::QUANTITY: {在庫}
= nous:::QUANTITY: {株}
thick
(a,00)
= adj::::A{厚い}
= adj::::A{太い}
= adj::::A{濃い}
tissue
(n,0)
= nous:::BODY: {組織}
= nous:::MATERIAL: {ティッシュ}
writer
(n,0)
= nous:::HUMAN: {作家}
= nous:::HUMAN: {筆者}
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
= it1::::R{登る} [ON]{を}
combine
(v,0000)
= it1::::X{結合する} [ON]{を}
= it1::::I{組み合わせる} [ON]{を}
corporation
(n,0)
= nous:::ORGANIZATION: {会社}
= nous:::ORGANIZATION: {法人}
device
(n,0)
= nous:::MACHINE: {装置}
= nous:::METHOD: {工夫}
disappear
(v,0000)
= ii1::::I{消える}
= ii1::::R{見えなくなる}
flower
(n,0)
= nous:::PLANT: {花}
hurt
(v,9900,hurt,hurt)
= it1::::I{傷つける} [ON]{を}
= it1::::I{痛める} [ON]{を}
= ii1::::M{痛む}
ignore
(v,0000)
= it1::::X{無視する} [ON]{を}
lean
(v,0000)
= ii1::::K{傾く}
= ii1::::R{寄りかかる}
(a,99,leaned,leaned)
=@adj::::0{やせた}
manage
(v,0000)
= it1::::X{管理する} [ON]{を}
= it1::::X{経営する} [ON]{を}
= ii1::::X{なんとかする}
pair
(n,0)
= nous:::QUANTITY: {一対}
= nous:::QUANTITY: {組}
quickly
(adv)
= av1:::: {速く}
= av1:::: {すぐに}
rapidly
(adv)
= av1:::: {急速に}
soil
(n)
= nouc:::MATERIAL: {土}
= nouc:::MATERIAL: {土壌}
stream
(n,0)
= nous:::LOCATION: {小川}
= nous:::LOCATION: {流れ}
succeed
(v,0000)
= ii1::::X{成功する}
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
=@nouc:::FEELING: {信頼}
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
= nous:::ORGANIZATION: {支店}
= nous:::ORGANIZATION: {部門}
called
(a)
= adj::::I{と呼ばれる}
communism
(n)
= nouc:::IDEA: {共産主義}
defend
(v,0000)
= it1::::R{守る} [ON]{を}
= it1::::X{防御する} [ON]{を}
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
= nous:::THING: {閃光}
= nous:::THING: {フラッシュ}
(v,0000)
=@ii1::::R{ぴかっと光る}
frequently
(adv)
= av1:::: {しばしば}
= av1:::: {頻繁に}
glass
(n)
= nouc:::MATERIAL: {ガラス}
= nous:::THING: {コップ}
= nous:::THING: {グラス}
hardly
(adv)
= av1:::: {ほとんど……ない}
hotel
(n,0)
= nous:::BUILDING: {ホテル}
judgment
(n,0)
= nous:::IDEA: {判断}
= nous:::LAW: {判決}
meeting
(n,0)
= nous:::EVENT: {会議}
= nous:::EVENT: {会合}
= nous:::EVENT: {集まり}
mg
(n,0)
= nous:::UNIT: {ミリグラム}
mount
(v,0000)
= it1::::R{登る} [ON]{を}
= it1::::I{取り付ける} [ON]{を}
(n,0)
=@nous:::LOCATION: {山}
occupy
(v,0000)
= it1::::I{占める} [ON]{を}
= it1::::X{占領する} [ON]{を}
oxygen
(n)
= nouc:::GAS: {酸素}
pace
(n,0)
= nous:::QUANTITY: {歩調}
= nous:::QUANTITY: {ペース}
prefer
(v,9909,preferred,preferred,preferring)
= it1::::M{好む} [ON]{を}
professional
(a)
= adj::::V{専門的な}
= adj::::O{プロの}
(n,0)
=@nous:::HUMAN: {専門家}
=@nous:::HUMAN: {プロ}
reality
(n)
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
=@nous:::CLOTHING: {ネクタイ}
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
= nous:::BOOK: {債券}
box
(n,0)
= nous:::THING: {箱}
concentration
(n)
= nouc:::ACTION: {集中}
= nouc:::QUANTITY: {濃度}
conclusion
(n,0)
= nous:::IDEA: {結論}
= nous:::MOMENT: {終わり}
content
(n,0)
= nous:::THING: {内容}
= nous:::THING: {中身}
(a)
=@adj::::0{満足して}
couple
(n,0)
= nous:::HUMAN: {夫婦}
= nous:::HUMAN: {カップル}
= nous:::QUANTITY: {二つ}
decision
(n,0)
= nous:::IDEA: {決定}
= nous:::IDEA: {決心}
district
(n,0)
= nous:::AREA: {地区}
= nous:::AREA: {地域}
evening
(n,0)
= nous:::IN_DAY: {夕方}
= nous:::IN_DAY: {晩}
examine
(v,0000)
= it1::::I{調べる} [ON]{を}
= it1::::X{検査する} [ON]{を}
= it1::::X{診察する} [ON]{を}
extent
(n,0)
= nous:::QUANTITY: {程度}
= nous:::QUANTITY: {範囲}
fix
(v,0000)
= it1::::X{修理する} [ON]{を}
= it1::::X{固定する} [ON]{を}
= it1::::I{決める} [ON]{を}
forest
(n,0)
= nous:::LOCATION: {森林}
= nous:::LOCATION: {森}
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
marriage
(n,0)
= nous:::EVENT: {結婚}
official
(n,0)
= nous:::HUMAN: {役人}
= nous:::HUMAN: {公務員}
(a)
=@adj::::O{公式の}
operator
(n,0)
= nous:::HUMAN: {操作員}
= nous:::HUMAN: {オペレーター}
police
(n)
= nouc:::ORGANIZATION: {警察}
promote
(v,0000)
= it1::::X{促進する} [ON]{を}
= it1::::I{昇進させる} [ON]{を}
protest
(n,0)
= nous:::ACTION: {抗議}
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
(n)
= nouc:::FEELING: {安心}
= nouc:::ACTION: {救済}
ring
(n,9,rang)
= nous:::THING: {指輪}
= nous:::THING: {輪}
(v,9900,rang,rung)
=@ii1::::R{鳴る}
=@it1::::S{鳴らす} [ON]{を}
soft
(a,00)
= adj::::A{柔らかい}
throat
(n,0)
= nous:::BODY: {のど}
afford
(v,0000)
= it1::::R{余裕がある} [ON]{を}
= it1::::I{与える} [ON]{を}
bar
(n,0)
= nous:::BUILDING: {酒場}
= nous:::BUILDING: {バー}
= nous:::THING: {棒}
belief
(n,0)
= nous:::IDEA: {信念}
= nous:::IDEA: {信仰}
chair
(n,0)
= nous:::THING: {いす}
concept
(n,0)
= nous:::IDEA: {概念}
contract
(n,0)
= nous:::LAW: {契約}
(v,0000)
=@it1::::X{契約する} [ON]{を}
=@ii1::::M{縮む}
exchange
(v,0000)
= it1::::X{交換する} [ON]{を}
(n,0)
=@nous:::ACTION: {交換}
=@nous:::BUILDING: {取引所}
facility
(n,0)
= nous:::BUILDING: {施設}
= nous:::BUILDING: {設備}
flag
(n,0)
= nous:::THING: {旗}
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
= nous:::EVENT: {変化}
= nous:::EVENT: {変動}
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
= nous:::HUMAN: {労働者}
= nous:::HUMAN: {働き手}
associate
(v,0000)
= it1::::I{関連づける} [ON]{を}
= it1::::I{結びつける} [ON]{を}
(n,0)
=@nous:::HUMAN: {仲間}
bill
(n,0)
= nous:::BOOK: {請求書}
= nous:::BOOK: {法案}
= nous:::QUANTITY: {紙幣}
communication
(n)
= nouc:::ACTION: {伝達}
= nouc:::ACTION: {通信}
culture
(n,0)
= nous:::IDEA: {文化}
= nouc:::ACTION: {栽培}
curse
(v,0000)
= it1::::W{のろう} [ON]{を}
(n,0)
=@nous:::LANGUAGE: {のろい}
emphasize
(v,0000)
= it1::::X{強調する} [ON]{を}
explanation
(n,0)
= nous:::LANGUAGE: {説明}
fast
(a,00)
= adj::::A{速い}
(adv)
=@av1:::: {速く}
(v,0000)
=@ii1::::X{断食する}
female
(a,00)
= adj::::O{女性の}
= adj::::O{雌の}
(n,0)
=@nous:::HUMAN: {女性}
liquid
(n,0)
= nous:::LIQUID: {液体}
(a)
=@adj::::O{液体の}
locate
(v,0000)
= it1::::I{位置を突き止める} [ON]{を}
= it1::::K{置く} [ON]{を}
ordinary
(a)
= adj::::O{普通の}
= adj::::V{平凡な}
principle
(n,0)
= nous:::IDEA: {原理}
= nous:::IDEA: {原則}
race
(n,0)
= nous:::EVENT: {競走}
= nous:::EVENT: {レース}
= nous:::HUMAN: {人種}
rank
(n,0)
= nous:::QUANTITY: {地位}
= nous:::QUANTITY: {階級}
(v,0000)
=@it1::::I{位置づける} [ON]{を}
relative
(n,0)
= nous:::HUMAN: {親戚}
(a)
=@adj::::V{相対的な}
relatively
(adv)
= av1:::: {比較的}
remind
(v,0000)
= it1::::I{思い出させる} [ON]{を}
roof
(n,0)
= nous:::BUILDING: {屋根}
slip
(v,9909,slipped,slipped,slipping)
= ii1::::R{滑る}
tear
(v,9900,tore,torn)
= it1::::K{裂く} [ON]{を}
= it1::::R{破る} [ON]{を}
(n,9,tore)
=@nous:::LIQUID: {涙}
village
(n,0)
= nous:::AREA: {村}
western
(a)
= adj::::O{西の}
= adj::::O{西洋の}
actual
(a)
= adj::::O{実際の}
brain
(n,0)
= nous:::BODY: {脳}
bullet
(n,0)
= nous:::TOOL: {弾丸}
chest
(n,0)
= nous:::BODY: {胸}
= nous:::THING: {箱}
complex
(a)
= adj::::V{複雑な}
(n,0)
=@nous:::BUILDING: {複合施設}
compute
(v,0000)
= it1::::X{計算する} [ON]{を}
construct
(v,0000)
= it1::::X{建設する} [ON]{を}
= it1::::I{組み立てる} [ON]{を}
county
(n,0)
= nous:::AREA: {郡}
current
(a)
= adj::::O{現在の}
(n,0)
=@nous:::LIQUID: {流れ}
=@nous:::LIQUID: {電流}
curve
(n,0)
= nous:::PICTURE: {曲線}
= nous:::PICTURE: {カーブ}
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
= nous:::CONDITION: {故障}
foreign
(a)
= adj::::O{外国の}
goal
(n,0)
= nous:::IDEA: {目標}
= nous:::IDEA: {ゴール}
guide
(n,0)
= nous:::HUMAN: {案内人}
= nous:::HUMAN: {ガイド}
(v,0000)
=@it1::::X{案内する} [ON]{を}
=@it1::::K{導く} [ON]{を}
independent
(a)
= adj::::0{独立した}
= adj::::0{自立した}
judge
(n,0)
= nous:::HUMAN: {裁判官}
= nous:::HUMAN: {審判}
(v,0000)
=@it1::::X{判断する} [ON]{を}
known
(a,00)
= adj::::I{知られている}
= adj::::V{有名な}
men
(n,9,men)
= nous:::HUMAN: {男たち}
non
(a,00)
= adj::::O{非……の}
observation
(n,0)
= nous:::ACTION: {観察}
= nous:::ACTION: {観測}
original
(a)
= adj::::O{元の}
= adj::::V{独創的な}
(n,0)
=@nous:::THING: {原物}
page
(n,0)
= nous:::BOOK: {ページ}
parent
(n,0)
= nous:::HUMAN: {親}
perceive
(v,0000)
= it1::::X{知覚する} [ON]{を}
= it1::::K{気づく} [ON]{を}
polynomial
(n,0)
= nous:::NUMBER: {多項式}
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
(n)
= nouc:::FEELING: {激怒}
scream
(v,0000)
= ii1::::B{叫ぶ}
= ii1::::I{悲鳴をあげる}
silence
(n)
= nouc:::SOUND: {沈黙}
= nouc:::SOUND: {静けさ}
solve
(v,0000)
= it1::::K{解く} [ON]{を}
= it1::::X{解決する} [ON]{を}
taste
(n,0)
= nous:::FEELING: {味}
= nous:::FEELING: {好み}
(v,0000)
=@it1::::W{味わう} [ON]{を}
tattered
(a)
= adj::::O{ぼろぼろの}
variety
(n,0)
= nous:::ABSTRACT: {多様性}
= nous:::ABSTRACT: {種類}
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
= nous:::QUANTITY: {容量}
= nous:::QUANTITY: {能力}
coat
(n,0)
= nous:::CLOTHING: {コート}
= nous:::CLOTHING: {上着}
companion
(n,0)
= nous:::HUMAN: {仲間}
= nous:::HUMAN: {連れ}
component
(n,0)
= nous:::THING: {部品}
= nous:::THING: {成分}
congregation
(n,0)
= nous:::HUMAN: {会衆}
construction
(n)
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
(n)
= nouc:::ACTION: {防御}
= nouc:::ACTION: {防衛}
dollar
(n,0)
= nous:::UNIT: {ドル}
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
(n)
= nouc:::FEELING: {信頼}
= nouc:::FEELING: {信仰}
guard
(n,0)
= nous:::HUMAN: {警備員}
(v,0000)
=@it1::::R{守る} [ON]{を}
guy
(n,0)
= nous:::HUMAN: {男}
= nous:::HUMAN: {やつ}
heavily
(adv)
= av1:::: {ひどく}
= av1:::: {重く}
hill
(n,0)
= nous:::LOCATION: {丘}
hire
(v,0000)
= it1::::W{雇う} [ON]{を}
jump
(v,0000)
= ii1::::B{跳ぶ}
= ii1::::I{跳ねる}
(n,0)
=@nous:::ACTION: {跳躍}
lock
(n,0)
= nous:::TOOL: {錠}
(v,0000)
=@it1::::I{鍵をかける} [ON]{を}
medical
(a)
= adj::::O{医学の}
= adj::::O{医療の}
neck
(n,0)
= nous:::BODY: {首}
nose
(n,0)
= nous:::BODY: {鼻}
obvious
(a)
= adj::::V{明らかな}
park
(n,0)
= nous:::LOCATION: {公園}
(v,0000)
=@it1::::X{駐車する} [ON]{を}
peer
(n,0)
= nous:::HUMAN: {同僚}
= nous:::HUMAN: {仲間}
(v,0000)
=@ii1::::I{じっと見る}
principal
(a)
= adj::::V{主な}
(n,0)
=@nous:::HUMAN: {校長}
reference
(n,0)
= nous:::BOOK: {参照}
= nous:::BOOK: {参考文献}
= nous:::ACTION: {言及}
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
(n)
= nouc:::LIQUID: {血清}
shadow
(n,0)
= nous:::THING: {影}
snow
(n)
= nouc:::WEATHER: {雪}
(v,0000)
=@ii1::::R{雪が降る}
solution
(n,0)
= nous:::IDEA: {解決策}
= nous:::LIQUID: {溶液}
stone
(n,0)
= nous:::MATERIAL: {石}
tube
(n,0)
= nous:::THING: {管}
= nous:::THING: {チューブ}
union
(n,0)
= nous:::ORGANIZATION: {組合}
= nous:::ORGANIZATION: {連合}
university
(n,0)
= nous:::ORGANIZATION: {大学}
absence
(n)
= nouc:::CONDITION: {不在}
= nouc:::CONDITION: {欠席}
afraid
(a)
= adj::::0{恐れて}
= adj::::0{怖がって}
agent
(n,0)
= nous:::HUMAN: {代理人}
= nous:::HUMAN: {スパイ}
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
= nous:::PERIOD: {職業}
cast
(v,9900,cast,cast)
= it1::::I{投げる} [ON]{を}
(n,9,cast)
=@nous:::HUMAN: {配役}
colonel
(n,0)
= nous:::HUMAN: {大佐}
conceive
(v,0000)
= it1::::K{思いつく} [ON]{を}
= it1::::X{想像する} [ON]{を}
danger
(n)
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
= nous:::THING: {柵}
= nous:::THING: {塀}
gaze
(v,0000)
= ii1::::I{じっと見る}
(n,0)
=@nous:::ACTION: {凝視}
given
(a)
= adj::::0{与えられた}
= adj::::O{一定の}
instant
(n,0)
= nous:::MOMENT: {瞬間}
(a)
=@adj::::O{即座の}
interpret
(v,0000)
= it1::::X{解釈する} [ON]{を}
= it1::::X{通訳する} [ON]{を}
main
(a,00)
= adj::::V{主な}
provision
(n,0)
= nous:::QUANTITY: {供給}
= nous:::LAW: {規定}
response
(n,0)
= nous:::ACTION: {反応}
= nous:::ACTION: {応答}
retire
(v,0000)
= ii1::::X{引退する}
= ii1::::X{退職する}
sink
(v,9900,sank,sunk)
= ii1::::M{沈む}
(n,9,sank)
=@nous:::THING: {流し}
smaller
(a)
= adj::::A{より小さい}
staining
(n)
= nouc:::ACTION: {染色}
sudden
(a)
= adj::::O{突然の}
Sunday
(n,0)
= nous:::DAY: {日曜日}
survive
(v,0000)
= ii1::::R{生き残る}
= it1::::I{切り抜ける} [ON]{を}
task
(n,0)
= nous:::ACTION: {仕事}
= nous:::ACTION: {課題}
trip
(n,0)
= nous:::ACTION: {旅行}
(v,9909,tripped,tripped,tripping)
=@ii1::::K{つまずく}
truth
(n)
= nouc:::IDEA: {真実}
= nouc:::IDEA: {真理}
Washington
(n)
= nams:::AREA: {ワシントン}
accompany
(v,0000)
= it1::::X{同行する} [ON]{を}
= it1::::W{伴う} [ON]{を}
affair
(n,0)
= nous:::EVENT: {事件}
= nous:::EVENT: {出来事}
= nous:::RELATION: {情事}
apartment
(n,0)
= nous:::BUILDING: {アパート}
= nous:::BUILDING: {マンション}
apparent
(a)
= adj::::V{明らかな}
= adj::::O{見かけの}
appeal
(n,0)
= nous:::ACTION: {訴え}
= nous:::ACTION: {魅力}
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
= nous:::THING: {光線}
= nous:::THING: {梁}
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
= nous:::RELATION: {接続}
considerable
(a)
= adj::::O{かなりの}
= adj::::V{相当な}
constitute
(v,0000)
= it1::::X{構成する} [ON]{を}
crash
(n,0)
= nous:::EVENT: {衝突}
= nous:::EVENT: {墜落}
(v,0000)
=@ii1::::X{衝突する}
credit
(n)
= nouc:::QUANTITY: {信用}
= nouc:::QUANTITY: {クレジット}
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
= nous:::QUANTITY: {基金}
= nous:::QUANTITY: {資金}
grab
(v,9909,grabbed,grabbed,grabbing)
= it1::::M{つかむ} [ON]{を}
imply
(v,0000)
= it1::::X{暗示する} [ON]{を}
= it1::::X{意味する} [ON]{を}
invite
(v,0000)
= it1::::X{招待する} [ON]{を}
= it1::::K{招く} [ON]{を}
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
=@nous:::IDEA: {教訓}
naturally
(adv)
= av1:::: {当然}
= av1:::: {自然に}
occurrence
(n,0)
= nous:::EVENT: {出来事}
= nous:::EVENT: {発生}
opinion
(n,0)
= nous:::IDEA: {意見}
pale
(a,00)
= adj::::A{青白い}
= adj::::A{淡い}
percentage
(n,0)
= nous:::QUANTITY: {百分率}
= nous:::QUANTITY: {割合}
planning
(n)
= nouc:::ACTION: {計画}
= nouc:::ACTION: {立案}
probability
(n,0)
= nous:::QUANTITY: {確率}
= nous:::CONDITION: {見込み}
reading
(n)
= nouc:::ACTION: {読書}
= nouc:::ACTION: {読み}
request
(n,0)
= nous:::ACTION: {依頼}
= nous:::ACTION: {要請}
(v,0000)
=@it1::::M{頼む} [ON]{を}
=@it1::::X{要請する} [ON]{を}
review
(n,0)
= nous:::ACTION: {再検討}
= nous:::BOOK: {批評}
(v,0000)
=@it1::::S{見直す} [ON]{を}
row
(n,0)
= nous:::THING: {列}
(v,0000)
=@ii1::::G{こぐ}
russian
(a)
= adj::::O{ロシアの}
(n,0)
=@nous:::HUMAN: {ロシア人}
=@nouc:::LANGUAGE: {ロシア語}
safe
(a,00)
= adj::::V{安全な}
(n,0)
=@nous:::THING: {金庫}
science
(n)
= nouc:::IDEA: {科学}
sigh
(v,0000)
= ii1::::K{ため息をつく}
(n,0)
=@nous:::SOUND: {ため息}
significant
(a)
= adj::::V{重要な}
= adj::::R{意味のある}
species
(n,9,species)
= nous:::ANIMAL: {種}
tale
(n,0)
= nous:::BOOK: {話}
= nous:::BOOK: {物語}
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
= nouc:::ACTION: {援助}
= nouc:::ACTION: {助力}
blind
(a,00)
= adj::::A{目の見えない}
= adj::::O{盲目の}
breath
(n)
= nouc:::GAS: {息}
= nouc:::GAS: {呼吸}
cm
(n,0)
= nous:::UNIT: {センチメートル}
commission
(n,0)
= nous:::ORGANIZATION: {委員会}
= nous:::QUANTITY: {手数料}
cook
(v,0000)
= it1::::X{料理する} [ON]{を}
(n,0)
=@nous:::HUMAN: {料理人}
=@nous:::HUMAN: {コック}
correct
(a)
= adj::::A{正しい}
(v,0000)
=@it1::::X{訂正する} [ON]{を}
damn
(a,00)
= adj::::A{いまいましい}
drug
(n,0)
= nous:::MEDICINE: {薬}
= nous:::MEDICINE: {麻薬}
expose
(v,0000)
= it1::::S{さらす} [ON]{を}
= it1::::X{暴露する} [ON]{を}
fighting
(n)
= nouc:::ACTION: {戦闘}
= nouc:::ACTION: {けんか}
fresh
(a,00)
= adj::::V{新鮮な}
furnish
(v,0000)
= it1::::I{備え付ける} [ON]{を}
= it1::::X{供給する} [ON]{を}
hat
(n,0)
= nous:::CLOTHING: {帽子}
kick
(v,0000)
= it1::::R{ける} [ON]{を}
(n,0)
=@nous:::ACTION: {けること}
limited
(a)
= adj::::0{限られた}
load
(n,0)
= nous:::QUANTITY: {荷物}
= nous:::QUANTITY: {負担}
(v,0000)
=@it1::::M{積む} [ON]{を}
mad
(a,99,madder,maddest)
= adj::::0{狂った}
= adj::::0{怒った}
marketing
(n)
= nouc:::ACTION: {マーケティング}
message
(n,0)
= nous:::LANGUAGE: {伝言}
= nous:::LANGUAGE: {メッセージ}
moon
(n,0)
= nous:::THING: {月}
negro
(n,0)
= nous:::HUMAN: {黒人}
otherwise
(adv)
= av1:::: {さもなければ}
= av1:::: {別の方法で}
overcome
(v,9900,overcame,overcome)
= it1::::X{克服する} [ON]{を}
= it1::::T{打ち勝つ} [ON]{を}
president
(n,0)
= nous:::HUMAN: {大統領}
= nous:::HUMAN: {社長}
rock
(n,0)
= nous:::MATERIAL: {岩}
= nous:::MATERIAL: {石}
= nouc:::SOUND: {ロック}
saline
(a)
= adj::::M{塩分を含む}
(n)
=@nouc:::LIQUID: {食塩水}
seat
(n,0)
= nous:::THING: {座席}
= nous:::THING: {いす}
stain
(n,0)
= nous:::THING: {しみ}
= nous:::THING: {汚れ}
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
(n,0)
=@nous:::THING: {細長い切れ}
swear
(v,9900,swore,sworn)
= ii1::::W{誓う}
= ii1::::R{ののしる}
telephone
(n,0)
= nous:::MACHINE: {電話}
(v,0000)
=@it1::::X{電話する} [ON]{に}
usual
(a)
= adj::::O{いつもの}
= adj::::O{普通の}
vision
(n)
= nouc:::FEELING: {視力}
= nous:::IDEA: {展望}
= nous:::IDEA: {幻}
weapon
(n,0)
= nous:::TOOL: {武器}
apart
(adv)
= av1:::: {離れて}
= av1:::: {ばらばらに}
authority
(n)
= nouc:::RIGHT: {権威}
= nouc:::RIGHT: {権限}
= nous:::ORGANIZATION: {当局}
bird
(n,0)
= nous:::BIRD: {鳥}
blame
(v,0000)
= it1::::X{非難する} [ON]{を}
= it1::::I{責める} [ON]{を}
(n)
=@nouc:::ACTION: {責任}
=@nouc:::ACTION: {非難}
bottle
(n,0)
= nous:::THING: {びん}
= nous:::THING: {ボトル}
capable
(a)
= adj::::V{有能な}
= adj::::I{できる}
challenge
(n,0)
= nous:::ACTION: {挑戦}
(v,0000)
=@it1::::X{挑戦する} [ON]{を}
consideration
(n)
= nouc:::IDEA: {考慮}
= nouc:::IDEA: {熟慮}
dinner
(n,0)
= nous:::FOOD: {夕食}
= nous:::FOOD: {ディナー}
director
(n,0)
= nous:::HUMAN: {取締役}
= nous:::HUMAN: {監督}
= nous:::HUMAN: {所長}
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
= nous:::ACTION: {間違い}
expense
(n,0)
= nous:::QUANTITY: {費用}
= nous:::QUANTITY: {出費}
gesture
(n,0)
= nous:::ACTION: {身振り}
= nous:::ACTION: {ジェスチャー}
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
= nous:::THING: {穴}
illusion
(n,0)
= nous:::IDEA: {幻想}
= nous:::IDEA: {錯覚}
incident
(n,0)
= nous:::EVENT: {出来事}
= nous:::EVENT: {事件}
increased
(a)
= adj::::0{増加した}
institution
(n,0)
= nous:::ORGANIZATION: {機関}
= nous:::ORGANIZATION: {施設}
= nous:::LAW: {制度}
key
(n,0)
= nous:::TOOL: {鍵}
= nous:::IDEA: {手がかり}
(a,00)
=@adj::::V{重要な}
lady
(n,0)
= nous:::HUMAN: {女性}
= nous:::HUMAN: {婦人}
leap
(v,0000)
= ii1::::B{跳ぶ}
(n,9,leaped)
=@nous:::ACTION: {跳躍}
lung
(n,0)
= nous:::BODY: {肺}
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
= nous:::HUMAN: {請願者}
= nous:::HUMAN: {申立人}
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
(n,0)
=@nous:::LANGUAGE: {引用}
reader
(n,0)
= nous:::HUMAN: {読者}
reasonable
(a)
= adj::::V{合理的な}
= adj::::V{手ごろな}
resume
(v,0000)
= it1::::X{再開する} [ON]{を}
scale
(n,0)
= nous:::QUANTITY: {規模}
= nous:::QUANTITY: {目盛り}
= nous:::TOOL: {はかり}
significance
(n)
= nouc:::ABSTRACT: {重要性}
= nouc:::ABSTRACT: {意義}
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
= nous:::LANGUAGE: {演説}
= nous:::LANGUAGE: {スピーチ}
= nous:::LANGUAGE: {話し方}
steal
(v,9900,stole,stolen)
= it1::::M{盗む} [ON]{を}
suffering
(n,0)
= nous:::FEELING: {苦しみ}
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
= nous:::THING: {車輪}
= nous:::THING: {ハンドル}
worth
(a,00)
= adj::::R{価値がある}
(n)
=@nouc:::QUANTITY: {価値}
account
(n,0)
= nous:::BOOK: {説明}
= nous:::BOOK: {報告}
= nous:::QUANTITY: {口座}
(v,0000)
=@ii1::::X{説明する}
alter
(v,0000)
= it1::::I{変える} [ON]{を}
anxiety
(n,0)
= nous:::FEELING: {不安}
= nous:::FEELING: {心配}
application
(n,0)
= nous:::BOOK: {申し込み}
= nouc:::ACTION: {応用}
= nous:::COMPUTER: {アプリケーション}
assemble
(v,0000)
= it1::::I{組み立てる} [ON]{を}
= it1::::I{集める} [ON]{を}
= ii1::::R{集まる}
assumption
(n,0)
= nous:::IDEA: {仮定}
= nous:::IDEA: {想定}
attach
(v,0000)
= it1::::I{付ける} [ON]{を}
= it1::::X{添付する} [ON]{を}
central
(a)
= adj::::O{中心の}
= adj::::O{中央の}
citizen
(n,0)
= nous:::HUMAN: {市民}
= nous:::HUMAN: {国民}
club
(n,0)
= nous:::ORGANIZATION: {クラブ}
= nous:::TOOL: {こん棒}
commit
(v,9909,committed,committed,committing)
= it1::::S{犯す} [ON]{を}
= it1::::I{委ねる} [ON]{を}
communist
(n,0)
= nous:::HUMAN: {共産主義者}
(a)
=@adj::::O{共産主義の}
complain
(v,0000)
= ii1::::W{不平を言う}
= ii1::::W{苦情を言う}
concerned
(a)
= adj::::0{心配して}
= adj::::I{関係している}
darkness
(n)
= nouc:::CONDITION: {暗やみ}
deserve
(v,0000)
= it1::::X{値する} [ON]{を}
exhibit
(v,0000)
= it1::::X{展示する} [ON]{を}
= it1::::S{示す} [ON]{を}
(n,0)
=@nous:::THING: {展示品}
farmer
(n,0)
= nous:::HUMAN: {農民}
= nous:::HUMAN: {農場主}
food
(n)
= nouc:::FOOD: {食べ物}
= nouc:::FOOD: {食料}
fraction
(n,0)
= nous:::NUMBER: {分数}
= nous:::QUANTITY: {一部}
friendly
(a,00)
= adj::::A{親しい}
= adj::::V{友好的な}
imagination
(n)
= nouc:::IDEA: {想像力}
= nouc:::IDEA: {想像}
install
(v,0000)
= it1::::X{設置する} [ON]{を}
= it1::::X{インストールする} [ON]{を}
lot
(n,0)
= nous:::QUANTITY: {たくさん}
= nous:::LOCATION: {区画}
nice
(a,00)
= adj::::V{素敵な}
= adj::::V{親切な}
organize
(v,0000)
= it1::::X{組織する} [ON]{を}
= it1::::X{準備する} [ON]{を}
participate
(v,0000)
= ii1::::X{参加する}
persuade
(v,0000)
= it1::::X{説得する} [ON]{を}
plot
(n,0)
= nous:::BOOK: {筋}
= nous:::IDEA: {陰謀}
= nous:::LOCATION: {区画}
politics
(n)
= nouc:::IDEA: {政治}
positive
(a)
= adj::::V{肯定的な}
= adj::::V{積極的な}
= adj::::O{正の}
render
(v,0000)
= it1::::I{与える} [ON]{を}
= it1::::X{表現する} [ON]{を}
rich
(a,00)
= adj::::O{金持ちの}
= adj::::V{豊かな}
satisfy
(v,0000)
= it1::::I{満足させる} [ON]{を}
services
(n,0)
= nous:::ACTION: {サービス}
= nous:::ACTION: {業務}
steps
(n,0)
= nous:::BUILDING: {階段}
stick
(n,9,stuck)
= nous:::THING: {棒}
= nous:::THING: {つえ}
(v,9900,stuck,stuck)
=@it1::::R{貼る} [ON]{を}
=@it1::::S{刺す} [ON]{を}
=@ii1::::K{くっつく}
substitute
(n,0)
= nous:::THING: {代用品}
= nous:::HUMAN: {代理人}
(v,0000)
=@it1::::X{代用する} [ON]{を}
thyroid
(n,0)
= nous:::BODY: {甲状腺}
tremendous
(a)
= adj::::A{途方もない}
= adj::::V{莫大な}
twist
(v,0000)
= it1::::R{ねじる} [ON]{を}
wound
(n,0)
= nous:::BODY: {傷}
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
= nous:::ABSTRACT: {能力}
appreciate
(v,0000)
= it1::::X{感謝する} [ON]{を}
= it1::::X{理解する} [ON]{を}
= it1::::X{鑑賞する} [ON]{を}
arrangement
(n,0)
= nous:::METHOD: {配置}
= nous:::METHOD: {取り決め}
= nous:::METHOD: {手配}
arrest
(v,0000)
= it1::::X{逮捕する} [ON]{を}
(n,0)
=@nous:::ACTION: {逮捕}
