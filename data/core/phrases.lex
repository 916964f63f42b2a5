# Set expressions: greetings and formulas, phrasal verbs, prepositional and
# adverbial idioms, written and checked by hand. Format: docs/engine-data.md.
# A headword of several words is read whole wherever the text spells it; the
# parser still weighs it against the words one by one.
#
# Greetings and formulas that stand as a sentence of their own (prv), alone
# or before a clause (Excuse me, where is the station?); "not yet", "not bad"
# and "not at all" only so, since inside a clause the not is the clause's.
# "I am afraid" is a sentence adverb: the clause after it stays the sentence.
# A second sense with the plain feature POLITE is the polite style's text.
good morning
(n)
= prv:::: {おはよう}
= prv:::POLITE: {おはようございます}
good afternoon
(n)
= prv:::: {こんにちは}
good evening
(n)
= prv:::: {こんばんは}
good night
(n)
= prv:::: {おやすみ}
= prv:::POLITE: {おやすみなさい}
hello
(n)
= prv:::: {こんにちは}
goodbye
(n)
= prv:::: {さようなら}
good-bye
(n)
= prv:::: {さようなら}
bye
(n)
= prv:::: {じゃあね}
= prv:::POLITE: {さようなら}
thank you
(n)
= prv:::: {ありがとう}
= prv:::POLITE: {ありがとうございます}
thanks
(n)
= prv:::: {ありがとう}
= prv:::POLITE: {ありがとうございます}
thank you very much
(n)
= prv:::: {どうもありがとう}
= prv:::POLITE: {どうもありがとうございます}
thank you so much
(n)
= prv:::: {本当にありがとう}
= prv:::POLITE: {本当にありがとうございます}
thanks a lot
(n)
= prv:::: {どうもありがとう}
= prv:::POLITE: {どうもありがとうございます}
no, thank you
(n)
= prv:::: {いいえ、結構です}
you're welcome
(n)
= prv:::: {どういたしまして}
excuse me
(n)
= prv:::: {すみません}
I am sorry
(n)
= prv:::: {すまない}
= prv:::POLITE: {すみません}
I'm sorry
(n)
= prv:::: {すまない}
= prv:::POLITE: {すみません}
I am afraid
(adv)
= av1:::: {残念ながら}
I'm afraid
(adv)
= av1:::: {残念ながら}
sorry for the late reply
(n)
= prv:::: {返事が遅くなってすまない}
= prv:::POLITE: {返信が遅くなり申し訳ありません}
I am sorry for the late reply
(n)
= prv:::: {返事が遅くなってすまない}
= prv:::POLITE: {返信が遅くなり申し訳ありません}
I'm sorry for the late reply
(n)
= prv:::: {返事が遅くなってすまない}
= prv:::POLITE: {返信が遅くなり申し訳ありません}
sorry for the delay
(n)
= prv:::: {遅くなってすまない}
= prv:::POLITE: {遅くなり申し訳ありません}
pardon me
(n)
= prv:::: {すみません}
nice to meet you
(n)
= prv:::: {はじめまして}
pleased to meet you
(n)
= prv:::: {はじめまして}
how do you do
(n)
= prv:::: {はじめまして}
how are you
(n)
= prv:::: {元気}
= prv:::POLITE: {お元気です}
see you
(n)
= prv:::: {またね}
see you tomorrow
(n)
= prv:::: {また明日}
= prv:::POLITE: {また明日お会いしましょう}
see you later
(n)
= prv:::: {またあとで}
see you soon
(n)
= prv:::: {また近いうちに}
see you next week
(n)
= prv:::: {また来週}
see below
(n)
= prv:::: {下記を参照}
see above
(n)
= prv:::: {上記を参照}
long time no see
(n)
= prv:::: {久しぶり}
= prv:::POLITE: {お久しぶりです}
best regards
(n)
= prv:::: {よろしく}
= prv:::POLITE: {よろしくお願いいたします}
kind regards
(n)
= prv:::: {よろしく}
= prv:::POLITE: {よろしくお願いいたします}
best wishes
(n)
= prv:::: {ご多幸をお祈りします}
yours sincerely
(n)
= prv:::: {敬具}
sincerely yours
(n)
= prv:::: {敬具}
yours truly
(n)
= prv:::: {敬具}
congratulations
(n)
= prv:::: {おめでとう}
(n,0)
=@nous:::FEELING: {祝辞}
happy birthday
(n)
= prv:::: {誕生日おめでとう}
happy new year
(n)
= prv:::: {明けましておめでとう}
merry christmas
(n)
= prv:::: {メリークリスマス}
good luck
(n)
= prv:::: {幸運を祈る}
take care
(n)
= prv:::: {気をつけて}
have a nice day
(n)
= prv:::: {よい一日を}
have a nice weekend
(n)
= prv:::: {よい週末を}
have a good weekend
(n)
= prv:::: {よい週末を}
have a good time
(n)
= prv:::: {楽しんで}
never mind
(n)
= prv:::: {気にしないで}
= prv:::POLITE: {気にしないでください}
don't worry about it
(n)
= prv:::: {気にしないで}
= prv:::POLITE: {気にしないでください}
no problem
(n)
= prv:::: {問題ない}
that sounds good
(n)
= prv:::: {それはいいね}
= prv:::POLITE: {それはいいですね}
sounds good
(n)
= prv:::: {いいね}
= prv:::POLITE: {いいですね}
what do you do
(n)
= prv:::: {あなたの仕事は何}
= prv:::POLITE: {お仕事は何です}
I hope you are well
(n)
= prv:::: {あなたが元気でいることを願っている}
= prv:::POLITE: {お元気のことと存じます}
just a moment
(n)
= prv:::: {少々お待ちください}
just a minute
(n)
= prv:::: {ちょっと待って}
after you
(n)
= prv:::: {お先にどうぞ}
here you are
(n)
= prv:::: {はい、どうぞ}
well done
(n)
= prv:::: {よくやった}
good job
(n)
= prv:::: {よくやった}
me too
(n)
= prv:::: {私も}
not yet
(n)
= prv:::: {まだだ}
not bad
(n)
= prv:::: {悪くない}
not at all
(n)
= prv:::: {どういたしまして}
all right
(n)
= prv:::: {わかった}
(a)
=@adj::::U{大丈夫}
of course
(n)
= prv:::: {もちろん}
(adv)
=@av1:::: {もちろん}
#
# Verbs of several words: phrasal verbs, verbs with a fixed preposition and
# verb-noun collocations. The frame is that of the Japanese verb: its
# object takes the particle the verb governs.
thank you for
(v,iiii)
= it1::::0{ありがとう} [ON]{を}
= it1:::POLITE:0{ありがとうございます} [ON]{を}
thank you very much for
(v,iiii)
= it1::::0{どうもありがとう} [ON]{を}
= it1:::POLITE:0{どうもありがとうございます} [ON]{を}
thanks for
(v,iiii)
= it1::::0{ありがとう} [ON]{を}
= it1:::POLITE:0{ありがとうございます} [ON]{を}
# Japanese leaves the hearer's possessive out of thanks: 手紙をありがとう.
thank you for your
(v,iiii)
= it1::::0{ありがとう} [ON]{を}
= it1:::POLITE:0{ありがとうございます} [ON]{を}
thanks for your
(v,iiii)
= it1::::0{ありがとう} [ON]{を}
= it1:::POLITE:0{ありがとうございます} [ON]{を}
would like
(v,iiii)
= it1:::WISHING:A{欲しい} [ON]{が}
look forward to
(v,9999,looked forward to,looked forward to,looks forward to,looking forward to)
= it1:R:::T{楽しみに待つ} [ON]{を}
stay at home
(v,9999,stayed at home,stayed at home,stays at home,staying at home)
= ii1::::I{家にいる}
stay home
(v,9999,stayed home,stayed home,stays home,staying home)
= ii1::::I{家にいる}
the same
(n)
=$nous:::THING: {同じもの}
look forward to hearing from you
(v,9999,looked forward to hearing from you,looked forward to hearing from you,looks forward to hearing from you,looking forward to hearing from you)
= ii1:R:::T{返事を楽しみに待つ}
hear from
(v,9999,heard from,heard from,hears from,hearing from)
= it1::::W{連絡をもらう} [ON]{から}
make sure
(v,9999,made sure,made sure,makes sure,making sure)
= it1::::X{確認する} [ON]{を}
= ii1::::X{確認する}
keep in mind
(v,9999,kept in mind,kept in mind,keeps in mind,keeping in mind)
= it1::::X{留意する} [OC]{ことに}
=@it1::::X{留意する} [ON]{に}
bear in mind
(v,9999,bore in mind,borne in mind,bears in mind,bearing in mind)
= it1::::X{留意する} [OC]{ことに}
=@it1::::X{留意する} [ON]{に}
let me know
(v,9999,let me know,let me know,lets me know,letting me know)
= it1::::I{知らせる} [ON]{を}
=$it1:::POLITE:0{お知らせ} [ON]{を}
= ii1::::I{知らせる}
=$ii1:::POLITE:0{お知らせ}
let us know
(v,9999,let us know,let us know,lets us know,letting us know)
= it1::::I{知らせる} [ON]{を}
=$it1:::POLITE:0{お知らせ} [ON]{を}
= ii1::::I{知らせる}
=$ii1:::POLITE:0{お知らせ}
turn on
(v,9999,turned on,turned on,turns on,turning on)
= it1::::I{つける} [ON]{を}
= it1::::I{つける} [ON<MACHINE>]{を}
turn off
(v,9999,turned off,turned off,turns off,turning off)
= it1::::S{消す} [ON]{を}
= it1::::S{消す} [ON<MACHINE>]{を}
turn on the power
(v,9999,turned on the power,turned on the power,turns on the power,turning on the power)
= ii1::::I{電源を入れる}
turn off the power
(v,9999,turned off the power,turned off the power,turns off the power,turning off the power)
= ii1::::R{電源を切る}
switch on
(v,9999,switched on,switched on,switches on,switching on)
= it1::::I{つける} [ON]{を}
= it1::::I{つける} [ON<MACHINE>]{を}
switch off
(v,9999,switched off,switched off,switches off,switching off)
= it1::::S{消す} [ON]{を}
= it1::::S{消す} [ON<MACHINE>]{を}
turn up
(v,9999,turned up,turned up,turns up,turning up)
= it1::::I{上げる} [ON]{を}
turn down
(v,9999,turned down,turned down,turns down,turning down)
= it1::::I{下げる} [ON]{を}
pick up
(v,9999,picked up,picked up,picks up,picking up)
= it1::::W{拾う} [ON]{を}
= it1::::I{迎える} [ON<HUMAN>]{を}
put on
(v,9999,put on,put on,puts on,putting on)
= it1::::I{着る} [ON]{を}
take off
(v,9999,took off,taken off,takes off,taking off)
= it1::::G{脱ぐ} [ON]{を}
= ii1::::X{離陸する}
put away
(v,9999,put away,put away,puts away,putting away)
= it1::::W{しまう} [ON]{を}
put back
(v,9999,put back,put back,puts back,putting back)
= it1::::S{戻す} [ON]{を}
put off
(v,9999,put off,put off,puts off,putting off)
= it1::::X{延期する} [ON]{を}
put out
(v,9999,put out,put out,puts out,putting out)
= it1::::S{消す} [ON]{を}
= it1::::S{消す} [ON<ACCIDENT>]{を}
put up with
(v,9999,put up with,put up with,puts up with,putting up with)
= it1::::X{我慢する} [ON]{を}
set up
(v,9999,set up,set up,sets up,setting up)
= it1::::X{設定する} [ON]{を}
= it1::::X{設立する} [ON<ORGANIZATION>]{を}
= it1::::X{設置する} [ON<FACILITY,MACHINE>]{を}
give up
(v,9999,gave up,given up,gives up,giving up)
= it1::::I{諦める} [ON]{を}
= ii1::::I{諦める}
give back
(v,9999,gave back,given back,gives back,giving back)
= it1::::S{返す} [ON]{を}
bring back
(v,9999,brought back,brought back,brings back,bringing back)
= it1::::S{返す} [ON]{を}
take out
(v,9999,took out,taken out,takes out,taking out)
= it1::::S{取り出す} [ON]{を}
= it1::::S{連れ出す} [ON<ANIMATE>]{を}
take back
(v,9999,took back,taken back,takes back,taking back)
= it1::::S{返す} [ON]{を}
throw away
(v,9999,threw away,thrown away,throws away,throwing away)
= it1::::I{捨てる} [ON]{を}
fill in
(v,9999,filled in,filled in,fills in,filling in)
= it1::::X{記入する} [ON]{に}
fill out
(v,9999,filled out,filled out,fills out,filling out)
= it1::::X{記入する} [ON]{に}
fill up
(v,9999,filled up,filled up,fills up,filling up)
= it1::::S{満たす} [ON]{を}
write down
(v,9999,wrote down,written down,writes down,writing down)
= it1::::I{書き留める} [ON]{を}
plug in
(v,9999,plugged in,plugged in,plugs in,plugging in)
= it1::::M{差し込む} [ON]{を}
hand in
(v,9999,handed in,handed in,hands in,handing in)
= it1::::X{提出する} [ON]{を}
hand out
(v,9999,handed out,handed out,hands out,handing out)
= it1::::R{配る} [ON]{を}
try on
(v,9999,tried on,tried on,tries on,trying on)
= it1::::X{試着する} [ON]{を}
clean up
(v,9999,cleaned up,cleaned up,cleans up,cleaning up)
= it1::::I{片付ける} [ON]{を}
= ii1::::I{片付ける}
error out
(v,9999,errored out,errored out,errors out,erroring out)
= ii1::::R{エラーになる}
default to
(v,9999,defaulted to,defaulted to,defaults to,defaulting to)
= it1::::X{デフォルトとする} [ON]{を}
carry out
(v,9999,carried out,carried out,carries out,carrying out)
= it1::::W{行う} [ON]{を}
figure out
(v,9999,figured out,figured out,figures out,figuring out)
= it1::::X{理解する} [ON]{を}
find out
(v,9999,found out,found out,finds out,finding out)
= it1::::R{知る} [ON]{を}
= ii1::::R{分かる}
point out
(v,9999,pointed out,pointed out,points out,pointing out)
= it1::::X{指摘する} [ON]{を}
call back
(v,9999,called back,called back,calls back,calling back)
= ii1::::X{折り返し電話する}
= it1::::X{折り返し電話する} [ON]{に}
call off
(v,9999,called off,called off,calls off,calling off)
= it1::::X{中止する} [ON]{を}
back up
(v,9999,backed up,backed up,backs up,backing up)
= it1::::X{バックアップする} [ON]{を}
print out
(v,9999,printed out,printed out,prints out,printing out)
= it1::::X{印刷する} [ON]{を}
= it1:::TECHNICAL,EVERYDAY:X{出力する} [ON]{を}
look over
(v,9999,looked over,looked over,looks over,looking over)
= it1::::S{見直す} [ON]{を}
go over
(v,9999,went over,gone over,goes over,going over)
= it1::::X{確認する} [ON]{を}
look at
(v,9999,looked at,looked at,looks at,looking at)
= it1::::I{見る} [ON]{を}
look for
(v,9999,looked for,looked for,looks for,looking for)
= it1::::S{探す} [ON]{を}
look after
(v,9999,looked after,looked after,looks after,looking after)
= it1::::X{世話をする} [ON]{の}
look up
(v,9999,looked up,looked up,looks up,looking up)
= it1::::I{調べる} [ON]{を}
see also
(v,9999,saw also,seen also,sees also,seeing also)
= it1::::X{参照する} [ON]{も}
look into
(v,9999,looked into,looked into,looks into,looking into)
= it1::::I{調べる} [ON]{を}
look like
(v,9999,looked like,looked like,looks like,looking like)
= it1::::I{似る} [ON]{に}
listen to
(v,9999,listened to,listened to,listens to,listening to)
= it1::::K{聞く} [ON]{を}
listen on
(v,9999,listened on,listened on,listens on,listening on)
= it1:::TECHNICAL:I{待ち受ける} [ON]{で}
= it1::::K{聞く} [ON]{で}
wait for
(v,9999,waited for,waited for,waits for,waiting for)
= it1::::T{待つ} [ON]{を}
= it1::::T{待つ} [ON<TIME_UNIT>]{}
ask for
(v,9999,asked for,asked for,asks for,asking for)
= it1::::I{求める} [ON]{を}
= it1::::M{頼む} [ON<FOOD>]{を}
apply for
(v,9999,applied for,applied for,applies for,applying for)
= it1::::M{申し込む} [ON]{に}
= it1::::M{申し込む} [SN<HUMAN,ORGANIZATION>][ON]{に}
= it1:::TECHNICAL:I{適用される} [ON]{に}
pay for
(v,9999,paid for,paid for,pays for,paying for)
= it1::::W{代金を払う} [ON]{の}
search for
(v,9999,searched for,searched for,searches for,searching for)
= it1::::S{探す} [ON]{を}
prepare for
(v,9999,prepared for,prepared for,prepares for,preparing for)
= it1::::X{準備をする} [ON]{の}
arrive at
(v,9999,arrived at,arrived at,arrives at,arriving at)
= it1:::move:K{着く} [ON]{に}
arrive in
(v,9999,arrived in,arrived in,arrives in,arriving in)
= it1:::move:K{着く} [ON]{に}
think about
(v,9999,thought about,thought about,thinks about,thinking about)
= it1::::I{考える} [ON]{について}
think of
(v,9999,thought of,thought of,thinks of,thinking of)
= it1::::I{考える} [ON]{について}
talk about
(v,9999,talked about,talked about,talks about,talking about)
= it1::::S{話す} [ON]{について}
worry about
(v,9999,worried about,worried about,worries about,worrying about)
= it1::::X{心配する} [ON]{を}
care about
(v,9999,cared about,cared about,cares about,caring about)
= it1::::X{気にする} [ON]{を}
agree with
(v,9999,agreed with,agreed with,agrees with,agreeing with)
= it1::::X{賛成する} [ON]{に}
belong to
(v,9999,belonged to,belonged to,belongs to,belonging to)
= it1::::X{所属する} [ON]{に}
depend on
(v,9999,depended on,depended on,depends on,depending on)
= it1::::R{よる} [ON]{に}
rely on
(v,9999,relied on,relied on,relies on,relying on)
= it1::::R{頼る} [ON]{に}
deal with
(v,9999,dealt with,dealt with,deals with,dealing with)
= it1::::W{扱う} [ON]{を}
consist of
(v,9999,consisted of,consisted of,consists of,consisting of)
= it1::::R{成る} [ON]{から}
come across
(v,9999,came across,come across,comes across,coming across)
= it1::::W{出会う} [ON]{に}
get on
(v,9999,got on,gotten on,gets on,getting on)
= it1::::R{乗る} [ON]{に}
get off
(v,9999,got off,gotten off,gets off,getting off)
= it1::::I{降りる} [ON]{を}
get out of
(v,9999,got out of,gotten out of,gets out of,getting out of)
= it1::::I{出る} [ON]{から}
get along with
(v,9999,got along with,gotten along with,gets along with,getting along with)
= it1::::X{仲良くする} [ON]{と}
get in touch with
(v,9999,got in touch with,gotten in touch with,gets in touch with,getting in touch with)
= it1::::R{連絡を取る} [ON]{と}
get rid of
(v,9999,got rid of,gotten rid of,gets rid of,getting rid of)
= it1::::X{処分する} [ON]{を}
get used to
(v,9999,got used to,gotten used to,gets used to,getting used to)
= it1::::I{慣れる} [ON]{に}
catch up with
(v,9999,caught up with,caught up with,catches up with,catching up with)
= it1::::K{追いつく} [ON]{に}
keep up with
(v,9999,kept up with,kept up with,keeps up with,keeping up with)
= it1::::C{ついていく} [ON]{に}
come up with
(v,9999,came up with,come up with,comes up with,coming up with)
= it1::::K{思いつく} [ON]{を}
run out of
(v,9999,ran out of,run out of,runs out of,running out of)
= it1::::S{切らす} [ON]{を}
make use of
(v,9999,made use of,made use of,makes use of,making use of)
= it1::::X{利用する} [ON]{を}
take advantage of
(v,9999,took advantage of,taken advantage of,takes advantage of,taking advantage of)
= it1::::X{利用する} [ON]{を}
take care of
(v,9999,took care of,taken care of,takes care of,taking care of)
= it1::::X{世話をする} [ON]{の}
take part in
(v,9999,took part in,taken part in,takes part in,taking part in)
= it1::::X{参加する} [ON]{に}
take a look at
(v,9999,took a look at,taken a look at,takes a look at,taking a look at)
= it1::::I{見る} [ON]{を}
have a look at
(v,9999,had a look at,had a look at,has a look at,having a look at)
= it1::::I{見る} [ON]{を}
take a picture of
(v,9999,took a picture of,taken a picture of,takes a picture of,taking a picture of)
= it1::::R{写真を撮る} [ON]{の}
pay attention to
(v,9999,paid attention to,paid attention to,pays attention to,paying attention to)
= it1::::X{注意する} [ON]{に}
make friends with
(v,9999,made friends with,made friends with,makes friends with,making friends with)
= it1::::R{友達になる} [ON]{と}
make an appointment with
(v,9999,made an appointment with,made an appointment with,makes an appointment with,making an appointment with)
= it1::::X{会う約束をする} [ON]{と}
bring up
(v,9999,brought up,brought up,brings up,bringing up)
= it1::::I{育てる} [ON]{を}
wake up
(v,9999,woke up,woken up,wakes up,waking up)
= ii1::::I{起きる}
= it1::::S{起こす} [ON]{を}
be careful
(v,9999,was careful,been careful,is careful,being careful)
= ii1::::I{気をつける}
be careful with
(v,9999,was careful with,been careful with,is careful with,being careful with)
= it1::::I{気をつける} [ON]{に}
get up
(v,9999,got up,gotten up,gets up,getting up)
= ii1::::I{起きる}
say goodbye
(v,9999,said goodbye,said goodbye,says goodbye,saying goodbye)
= ii1::::I{別れを告げる}
go home
(v,9999,went home,gone home,goes home,going home)
= ii1:::move:R{帰る}
come home
(v,9999,came home,come home,comes home,coming home)
= ii1:::move:R{帰る}
go out
(v,9999,went out,gone out,goes out,going out)
= ii1:::move:I{出かける}
go back
(v,9999,went back,gone back,goes back,going back)
= ii1:::move:R{戻る}
come back
(v,9999,came back,come back,comes back,coming back)
= ii1:::move:R{戻る}
come in
(v,9999,came in,come in,comes in,coming in)
= ii1::::R{入る}
= it1:::exist:R{ある} [ON<COLOR,DIMENSION>]{が}
come on
(v,9999,came on,come on,comes on,coming on)
= ii1::::K{つく}
= ii1::::K{つく} [SN<MACHINE>]
go on
(v,9999,went on,gone on,goes on,going on)
= ii1::::K{続く}
go off
(v,9999,went off,gone off,goes off,going off)
= ii1::::R{鳴る}
go to bed
(v,9999,went to bed,gone to bed,goes to bed,going to bed)
= ii1::::I{寝る}
go to sleep
(v,9999,went to sleep,gone to sleep,goes to sleep,going to sleep)
= ii1::::I{寝る}
sit down
(v,9999,sat down,sat down,sits down,sitting down)
= ii1::::R{座る}
stand up
(v,9999,stood up,stood up,stands up,standing up)
= ii1::::R{立ち上がる}
lie down
(v,9999,lay down,lain down,lies down,lying down)
= ii1::::R{横になる}
get back
(v,9999,got back,gotten back,gets back,getting back)
= ii1:::move:R{戻る}
get home
(v,9999,got home,gotten home,gets home,getting home)
= ii1::::X{帰宅する}
get married
(v,9999,got married,gotten married,gets married,getting married)
= ii1::::X{結婚する}
get dressed
(v,9999,got dressed,gotten dressed,gets dressed,getting dressed)
= ii1::::I{服を着る}
get lost
(v,9999,got lost,gotten lost,gets lost,getting lost)
= ii1::::W{道に迷う}
get better
(v,9999,got better,gotten better,gets better,getting better)
= ii1::::R{良くなる}
get worse
(v,9999,got worse,gotten worse,gets worse,getting worse)
= ii1::::R{悪くなる}
get ready
(v,9999,got ready,gotten ready,gets ready,getting ready)
= ii1::::X{準備する}
grow up
(v,9999,grew up,grown up,grows up,growing up)
= ii1::::T{育つ}
set off
(v,9999,set off,set off,sets off,setting off)
= ii1::::X{出発する}
fall back to
(v,9999,fell back to,fallen back to,falls back to,falling back to)
= it1:::TECHNICAL:X{フォールバックする} [ON]{に}
= it1::::X{後退する} [ON]{まで}
fall back on
(v,9999,fell back on,fallen back on,falls back on,falling back on)
= it1::::R{頼る} [ON]{に}
time out
(v,9999,timed out,timed out,times out,timing out)
= ii1::::X{タイムアウトする}
roll back
(v,9999,rolled back,rolled back,rolls back,rolling back)
= it1:::TECHNICAL:X{ロールバックする} [ON]{を}
= it1::::S{戻す} [ON]{を}
opt out of
(v,9999,opted out of,opted out of,opts out of,opting out of)
= it1::::X{オプトアウトする} [ON]{を}
opt in to
(v,9999,opted in to,opted in to,opts in to,opting in to)
= it1::::X{オプトインする} [ON]{に}
log in
(v,9999,logged in,logged in,logs in,logging in)
= ii1::::X{ログインする}
log out
(v,9999,logged out,logged out,logs out,logging out)
= ii1::::X{ログアウトする}
sign in
(v,9999,signed in,signed in,signs in,signing in)
= ii1::::X{サインインする}
sign up
(v,9999,signed up,signed up,signs up,signing up)
= ii1::::X{登録する}
sign up for
(v,9999,signed up for,signed up for,signs up for,signing up for)
= it1::::X{登録する} [ON]{に}
shut down
(v,9999,shut down,shut down,shuts down,shutting down)
= ii1::::X{停止する}
= it1::::X{シャットダウンする} [ON]{を}
start up
(v,9999,started up,started up,starts up,starting up)
= ii1::::X{起動する}
= it1::::X{起動する} [ON]{を}
hang up
(v,9999,hung up,hung up,hangs up,hanging up)
= ii1::::R{電話を切る}
hold on
(v,9999,held on,held on,holds on,holding on)
= ii1::::T{待つ}
run out
(v,9999,ran out,run out,runs out,running out)
= ii1::::R{なくなる}
break down
(v,9999,broke down,broken down,breaks down,breaking down)
= ii1::::X{故障する}
slow down
(v,9999,slowed down,slowed down,slows down,slowing down)
= ii1::::S{速度を落とす}
calm down
(v,9999,calmed down,calmed down,calms down,calming down)
= ii1::::K{落ち着く}
cheer up
(v,9999,cheered up,cheered up,cheers up,cheering up)
= ii1::::S{元気を出す}
hurry up
(v,9999,hurried up,hurried up,hurries up,hurrying up)
= ii1::::G{急ぐ}
keep in touch
(v,9999,kept in touch,kept in touch,keeps in touch,keeping in touch)
= ii1::::W{連絡を取り合う}
take place
(v,9999,took place,taken place,takes place,taking place)
= ii1::::I{行われる}
take a break
(v,9999,took a break,taken a break,takes a break,taking a break)
= ii1::::X{休憩する}
take a rest
(v,9999,took a rest,taken a rest,takes a rest,taking a rest)
= ii1::::M{休む}
take a walk
(v,9999,took a walk,taken a walk,takes a walk,taking a walk)
= ii1::::X{散歩する}
take a shower
(v,9999,took a shower,taken a shower,takes a shower,taking a shower)
= ii1::::I{シャワーを浴びる}
take a bath
(v,9999,took a bath,taken a bath,takes a bath,taking a bath)
= ii1::::R{風呂に入る}
take notes
(v,9999,took notes,taken notes,takes notes,taking notes)
= ii1::::R{メモを取る}
make a mistake
(v,9999,made a mistake,made a mistake,makes a mistake,making a mistake)
= ii1::::I{間違える}
make a decision
(v,9999,made a decision,made a decision,makes a decision,making a decision)
= ii1::::I{決める}
make a reservation
(v,9999,made a reservation,made a reservation,makes a reservation,making a reservation)
= ii1::::X{予約する}
make an appointment
(v,9999,made an appointment,made an appointment,makes an appointment,making an appointment)
= ii1::::X{約束をする}
make a phone call
(v,9999,made a phone call,made a phone call,makes a phone call,making a phone call)
= ii1::::I{電話をかける}
make progress
(v,9999,made progress,made progress,makes progress,making progress)
= ii1::::X{進歩する}
make money
(v,9999,made money,made money,makes money,making money)
= ii1::::G{稼ぐ}
have fun
(v,9999,had fun,had fun,has fun,having fun)
= ii1::::M{楽しむ}
have breakfast
(v,9999,had breakfast,had breakfast,has breakfast,having breakfast)
= ii1::::R{朝食をとる}
have lunch
(v,9999,had lunch,had lunch,has lunch,having lunch)
= ii1::::R{昼食をとる}
have dinner
(v,9999,had dinner,had dinner,has dinner,having dinner)
= ii1::::R{夕食をとる}
pay attention
(v,9999,paid attention,paid attention,pays attention,paying attention)
= ii1::::X{注意する}
break out
(v,9999,broke out,broken out,breaks out,breaking out)
= ii1::::X{発生する}
= ii1::::X{発生する} [SN<ACCIDENT,DISASTER>]
turn left
(v,9999,turned left,turned left,turns left,turning left)
= ii1::::R{左に曲がる}
turn right
(v,9999,turned right,turned right,turns right,turning right)
= ii1::::R{右に曲がる}
study abroad
(v,9999,studied abroad,studied abroad,studies abroad,studying abroad)
= ii1::::X{留学する}
come in handy
(v,9999,came in handy,come in handy,comes in handy,coming in handy)
= ii1::::T{役に立つ}
ask about
(v,9999,asked about,asked about,asks about,asking about)
= it1::::I{尋ねる} [ON]{について}
write to
(v,9999,wrote to,written to,writes to,writing to)
= it1::::M{書き込む} [ON]{に}
= it1::::K{手紙を書く} [ON<HUMAN,ORGANIZATION>]{に}
talk to
(v,9999,talked to,talked to,talks to,talking to)
= it1::::S{話す} [ON]{と}
speak of
(v,9999,spoke of,spoken of,speaks of,speaking of)
= it1::::S{話す} [ON]{について}
speak to
(v,9999,spoke to,spoken to,speaks to,speaking to)
= it1::::S{話す} [ON]{と}
reply to
(v,9999,replied to,replied to,replies to,replying to)
= it1::::X{返事をする} [ON]{に}
respond to
(v,9999,responded to,responded to,responds to,responding to)
= it1::::I{応じる} [ON]{に}
refer to
(v,9999,referred to,referred to,refers to,referring to)
= it1:::TECHNICAL:X{参照する} [ON]{を}
= it1::::X{言及する} [ON]{に}
hear about
(v,9999,heard about,heard about,hears about,hearing about)
= it1::::K{聞く} [ON]{について}
learn about
(v,9999,learned about,learned about,learns about,learning about)
= it1::::B{学ぶ} [ON]{について}
complain about
(v,9999,complained about,complained about,complains about,complaining about)
= it1::::W{文句を言う} [ON]{について}
apologize for
(v,9999,apologized for,apologized for,apologizes for,apologizing for)
= it1::::R{謝る} [ON]{を}
believe in
(v,9999,believed in,believed in,believes in,believing in)
= it1::::I{信じる} [ON]{を}
succeed in
(v,9999,succeeded in,succeeded in,succeeds in,succeeding in)
= it1::::X{成功する} [ON]{に}
participate in
(v,9999,participated in,participated in,participates in,participating in)
= it1::::X{参加する} [ON]{に}
result in
(v,9999,resulted in,resulted in,results in,resulting in)
= it1::::R{つながる} [ON]{に}
lead to
(v,9999,leaded to,leaded to,leads to,leading to)
= it1::::R{つながる} [ON]{に}
drop by
(v,9999,dropped by,dropped by,drops by,dropping by)
= it1::::R{立ち寄る} [ON]{に}
= ii1::::R{立ち寄る}
drop off
(v,9999,dropped off,dropped off,drops off,dropping off)
= it1::::S{降ろす} [ON]{を}
sort out
(v,9999,sorted out,sorted out,sorts out,sorting out)
= it1::::X{整理する} [ON]{を}
tidy up
(v,9999,tidied up,tidied up,tidies up,tidying up)
= it1::::I{片付ける} [ON]{を}
= ii1::::I{片付ける}
warm up
(v,9999,warmed up,warmed up,warms up,warming up)
= it1::::I{温める} [ON]{を}
turn over
(v,9999,turned over,turned over,turns over,turning over)
= it1::::S{裏返す} [ON]{を}
cut off
(v,9999,cut off,cut off,cuts off,cutting off)
= it1::::R{切る} [ON]{を}
cut down on
(v,9999,cut down on,cut down on,cuts down on,cutting down on)
= it1::::S{減らす} [ON]{を}
mix up
(v,9999,mixed up,mixed up,mixes up,mixing up)
= it1::::X{混同する} [ON]{を}
use up
(v,9999,used up,used up,uses up,using up)
= it1::::R{使い切る} [ON]{を}
break into
(v,9999,broke into,broken into,breaks into,breaking into)
= it1::::R{押し入る} [ON]{に}
watch out for
(v,9999,watched out for,watched out for,watches out for,watching out for)
= it1::::X{注意する} [ON]{に}
take over
(v,9999,took over,taken over,takes over,taking over)
= it1::::G{引き継ぐ} [ON]{を}
hand over
(v,9999,handed over,handed over,hands over,handing over)
= it1::::S{手渡す} [ON]{を}
pick out
(v,9999,picked out,picked out,picks out,picking out)
= it1::::B{選ぶ} [ON]{を}
try out
(v,9999,tried out,tried out,tries out,trying out)
= it1::::S{試す} [ON]{を}
keep on
(v,9999,kept on,kept on,keeps on,keeping on)
= it1::::I{続ける} [ON]{を}
carry on
(v,9999,carried on,carried on,carries on,carrying on)
= it1::::I{続ける} [ON]{を}
put together
(v,9999,put together,put together,puts together,putting together)
= it1::::I{組み立てる} [ON]{を}
take apart
(v,9999,took apart,taken apart,takes apart,taking apart)
= it1::::X{分解する} [ON]{を}
stand for
(v,9999,stood for,stood for,stands for,standing for)
= it1::::S{表す} [ON]{を}
think over
(v,9999,thought over,thought over,thinks over,thinking over)
= it1::::I{よく考える} [ON]{を}
check in
(v,9999,checked in,checked in,checks in,checking in)
= ii1::::X{チェックインする}
check out
(v,9999,checked out,checked out,checks out,checking out)
= ii1::::X{チェックアウトする}
fall down
(v,9999,fell down,fallen down,falls down,falling down)
= ii1::::B{転ぶ}
fall asleep
(v,9999,fell asleep,fallen asleep,falls asleep,falling asleep)
= ii1::::M{眠り込む}
look around
(v,9999,looked around,looked around,looks around,looking around)
= ii1::::S{見回す}
move in
(v,9999,moved in,moved in,moves in,moving in)
= ii1::::X{入居する}
move out
(v,9999,moved out,moved out,moves out,moving out)
= ii1::::S{引っ越す}
eat out
(v,9999,eated out,eated out,eats out,eating out)
= ii1::::X{外食する}
stay up
(v,9999,stayed up,stayed up,stays up,staying up)
= ii1::::X{夜更かしする}
show up
(v,9999,showed up,showed up,shows up,showing up)
= ii1::::I{現れる}
turn around
(v,9999,turned around,turned around,turns around,turning around)
= ii1::::R{振り返る}
go ahead
(v,9999,went ahead,gone ahead,goes ahead,going ahead)
= ii1::::M{進む}
come true
(v,9999,came true,come true,comes true,coming true)
= ii1::::X{実現する}
give in
(v,9999,gave in,given in,gives in,giving in)
= ii1::::X{降参する}
pass away
(v,9999,passed away,passed away,passes away,passing away)
= ii1::::R{亡くなる}
cool down
(v,9999,cooled down,cooled down,cools down,cooling down)
= ii1::::I{冷える}
write back
(v,9999,wrote back,written back,writes back,writing back)
= ii1::::K{返事を書く}
run away
(v,9999,ran away,run away,runs away,running away)
= ii1::::I{逃げる}
get away
(v,9999,got away,gotten away,gets away,getting away)
= ii1::::I{逃げる}
look out
(v,9999,looked out,looked out,looks out,looking out)
= ii1::::X{注意する}
watch out
(v,9999,watched out,watched out,watches out,watching out)
= ii1::::X{注意する}
go up
(v,9999,went up,gone up,goes up,going up)
= ii1::::R{上がる}
go down
(v,9999,went down,gone down,goes down,going down)
= ii1::::R{下がる}
come out
(v,9999,came out,come out,comes out,coming out)
= ii1::::I{出る}
go away
(v,9999,went away,gone away,goes away,going away)
= ii1::::R{去る}
= ii1::::R{なくなる} [SN<ABSTRACT>]
line up
(v,9999,lined up,lined up,lines up,lining up)
= ii1::::B{並ぶ}
stand out
(v,9999,stood out,stood out,stands out,standing out)
= ii1::::T{目立つ}
look back
(v,9999,looked back,looked back,looks back,looking back)
= ii1::::R{振り返る}
turn back
(v,9999,turned back,turned back,turns back,turning back)
= ii1::::S{引き返す}
go shopping
(v,9999,went shopping,gone shopping,goes shopping,going shopping)
= ii1::::C{買い物に行く}
go for a walk
(v,9999,went for a walk,gone for a walk,goes for a walk,going for a walk)
= ii1::::X{散歩する}
go abroad
(v,9999,went abroad,gone abroad,goes abroad,going abroad)
= ii1::::C{海外に行く}
#
# Phrasal verbs of manuals and everyday prose: a verb and its particle said
# with one Japanese verb, where the verb alone reads wrongly (popped out:
# 飛び出した, not 爆ぜた; give away: 配る). A particle before a phrase of its
# own (go on to the next lesson, come back to this page) is written with it,
# so that the phrase takes the particle the Japanese verb governs.
pop out
(v,9999,popped out,popped out,pops out,popping out)
= ii1:::move:S{飛び出す}
pop out of
(v,9999,popped out of,popped out of,pops out of,popping out of)
= it1::::S{飛び出す} [ON]{から}
come out of
(v,9999,came out of,come out of,comes out of,coming out of)
= it1::::I{出る} [ON]{から}
pop up
(v,9999,popped up,popped up,pops up,popping up)
= ii1::::I{現れる}
pop in
(v,9999,popped in,popped in,pops in,popping in)
= ii1::::R{立ち寄る}
give away
(v,9999,gave away,given away,gives away,giving away)
= it1::::R{配る} [ON]{を}
give out
(v,9999,gave out,given out,gives out,giving out)
= it1::::R{配る} [ON]{を}
hold down
(v,9999,held down,held down,holds down,holding down)
= it1::::I{押さえる} [ON]{を}
= it1::::I{押し続ける} [ON<TOOL>]{を}
set out
(v,9999,set out,set out,sets out,setting out)
= ii1:::move:X{出発する}
= it1::::S{示す} [ON]{を}
get out
(v,9999,got out,gotten out,gets out,getting out)
= ii1:::move:I{出る}
= it1::::S{取り出す} [ON]{を}
take up
(v,9999,took up,taken up,takes up,taking up)
= it1::::I{始める} [ON]{を}
= it1::::R{取る} [ON<LOCATION,QUANTITY,TIME>]{を}
work out
(v,9999,worked out,worked out,works out,working out)
= it1::::S{考え出す} [ON]{を}
= ii1::::C{うまくいく}
pull out
(v,9999,pulled out,pulled out,pulls out,pulling out)
= it1::::S{取り出す} [ON]{を}
= ii1::::X{撤退する}
run into
(v,9999,ran into,run into,runs into,running into)
= it1::::S{出くわす} [ON]{に}
= it1::::M{駆け込む} [ON<LOCATION,BUILDING>]{に}
= it1::::R{ぶつかる} [ON<OBJECT,MACHINE,VEHICLE,TOOL>]{に}
leave out
(v,9999,left out,left out,leaves out,leaving out)
= it1::::K{省く} [ON]{を}
lay out
(v,9999,laid out,laid out,lays out,laying out)
= it1::::X{配置する} [ON]{を}
send out
(v,9999,sent out,sent out,sends out,sending out)
= it1::::X{発送する} [ON]{を}
cut out
(v,9999,cut out,cut out,cuts out,cutting out)
= it1::::R{切り取る} [ON]{を}
cut down
(v,9999,cut down,cut down,cuts down,cutting down)
= it1::::S{減らす} [ON]{を}
= it1::::S{切り倒す} [ON<PLANT>]{を}
rule out
(v,9999,ruled out,ruled out,rules out,ruling out)
= it1::::X{除外する} [ON]{を}
narrow down
(v,9999,narrowed down,narrowed down,narrows down,narrowing down)
= it1::::M{絞り込む} [ON]{を}
set aside
(v,9999,set aside,set aside,sets aside,setting aside)
= it1::::K{取っておく} [ON]{を}
put down
(v,9999,put down,put down,puts down,putting down)
= it1::::S{下ろす} [ON]{を}
throw out
(v,9999,threw out,thrown out,throws out,throwing out)
= it1::::I{捨てる} [ON]{を}
blow up
(v,9999,blew up,blown up,blows up,blowing up)
= ii1::::X{爆発する}
= it1::::X{爆破する} [ON]{を}
blow out
(v,9999,blew out,blown out,blows out,blowing out)
= it1::::S{吹き消す} [ON]{を}
wear out
(v,9999,wore out,worn out,wears out,wearing out)
= ii1::::R{すり減る}
= it1::::S{すり減らす} [ON]{を}
dry up
(v,9999,dried up,dried up,dries up,drying up)
= ii1::::R{干上がる}
speed up
(v,9999,sped up,sped up,speeds up,speeding up)
= it1::::I{速める} [ON]{を}
= ii1::::R{速くなる}
free up
(v,9999,freed up,freed up,frees up,freeing up)
= it1::::I{空ける} [ON]{を}
shut off
(v,9999,shut off,shut off,shuts off,shutting off)
= it1::::I{止める} [ON]{を}
bring about
(v,9999,brought about,brought about,brings about,bringing about)
= it1::::S{引き起こす} [ON]{を}
pass on
(v,9999,passed on,passed on,passes on,passing on)
= it1::::I{伝える} [ON]{を}
look through
(v,9999,looked through,looked through,looks through,looking through)
= it1::::S{目を通す} [ON]{に}
get through
(v,9999,got through,gotten through,gets through,getting through)
= it1::::I{乗り越える} [ON]{を}
fall off
(v,9999,fell off,fallen off,falls off,falling off)
= it1::::I{落ちる} [ON]{から}
turn into
(v,9999,turned into,turned into,turns into,turning into)
= it1::::R{なる} [ON]{に}
point to
(v,9999,pointed to,pointed to,points to,pointing to)
= it1::::S{指す} [ON]{を}
switch to
(v,9999,switched to,switched to,switches to,switching to)
= it1::::I{切り替える} [ON]{に}
run on
(v,9999,ran on,run on,runs on,running on)
= it1::::K{動く} [ON<MACHINE,SOFTWARE>]{で}
go on to
(v,9999,went on to,gone on to,goes on to,going on to)
= it1::::M{進む} [ON]{に}
move on to
(v,9999,moved on to,moved on to,moves on to,moving on to)
= it1::::M{進む} [ON]{に}
come back to
(v,9999,came back to,come back to,comes back to,coming back to)
= it1::::R{戻る} [ON]{に}
go back to
(v,9999,went back to,gone back to,goes back to,going back to)
= it1::::R{戻る} [ON]{に}
take away
(v,9999,took away,taken away,takes away,taking away)
= it1::::W{奪う} [ON]{を}
move around
(v,9999,moved around,moved around,moves around,moving around)
= ii1::::R{動き回る}
hang around
(v,9999,hung around,hung around,hangs around,hanging around)
= ii1::::K{うろつく}
light up
(v,9999,lit up,lit up,lights up,lighting up)
= ii1::::R{明るくなる}
= it1::::S{照らす} [ON]{を}
make up
(v,9999,made up,made up,makes up,making up)
= it1::::X{構成する} [ON]{を}
= it1::::I{決める} [ON<IDEA>]{を}
= ii1::::X{仲直りする}
make up for
(v,9999,made up for,made up for,makes up for,making up for)
= it1::::I{埋め合わせる} [ON]{を}
knock out
(v,9999,knocked out,knocked out,knocks out,knocking out)
= it1::::X{ノックアウトする} [ON]{を}
start over
(v,9999,started over,started over,starts over,starting over)
= ii1::::S{やり直す}
= it1::::S{やり直す} [ON]{を}
tear down
(v,9999,tore down,torn down,tears down,tearing down)
= it1::::S{取り壊す} [ON]{を}
give off
(v,9999,gave off,given off,gives off,giving off)
= it1::::X{発する} [ON]{を}
step down
(v,9999,stepped down,stepped down,steps down,stepping down)
= ii1::::X{辞任する}
settle down
(v,9999,settled down,settled down,settles down,settling down)
= ii1::::K{落ち着く}
pass out
(v,9999,passed out,passed out,passes out,passing out)
= ii1::::W{気を失う}
= it1::::R{配る} [ON]{を}
cut back on
(v,9999,cut back on,cut back on,cuts back on,cutting back on)
= it1::::S{減らす} [ON]{を}
put into place
(v,9999,put into place,put into place,puts into place,putting into place)
= it1::::X{導入する} [ON]{を}
# What a whole is made up of it consists of (から成っている), one headword per
# form of be, as "is made of" has.
is made up of
(v,ssss)
= vt1s:R:::R{成る} [ON]{から}
are made up of
(v,iiii)
= vt1p:R:::R{成る} [ON]{から}
was made up of
(v,cccc)
= vt1c:R:::R{成る} [ON]{から}
were made up of
(v,cccc)
= vt1c:R:::R{成る} [ON]{から}
# Computers: signing on and off, typing, scrolling, power.
log on
(v,9999,logged on,logged on,logs on,logging on)
= ii1::::X{ログインする}
log off
(v,9999,logged off,logged off,logs off,logging off)
= ii1::::X{ログアウトする}
sign out
(v,9999,signed out,signed out,signs out,signing out)
= ii1::::X{ログアウトする}
type in
(v,9999,typed in,typed in,types in,typing in)
= it1::::X{入力する} [ON]{を}
scroll down
(v,9999,scrolled down,scrolled down,scrolls down,scrolling down)
= ii1::::X{下にスクロールする}
= it1::::X{下にスクロールする} [ON]{を}
scroll up
(v,9999,scrolled up,scrolled up,scrolls up,scrolling up)
= ii1::::X{上にスクロールする}
= it1::::X{上にスクロールする} [ON]{を}
zoom in
(v,9999,zoomed in,zoomed in,zooms in,zooming in)
= ii1::::X{拡大する}
zoom out
(v,9999,zoomed out,zoomed out,zooms out,zooming out)
= ii1::::X{縮小する}
power on
(v,9999,powered on,powered on,powers on,powering on)
= it1::::I{電源を入れる} [ON]{の}
power off
(v,9999,powered off,powered off,powers off,powering off)
= it1::::R{電源を切る} [ON]{の}
# The manual page's section of related pages, named in capitals as its
# heading is (see the SEE ALSO section: 関連項目セクションを参照).
SEE ALSO
(n)
= nous:::DOCUMENT: {関連項目}
# Keys named by their arrows, which a manual tells the reader to press or
# hold down (hold down the down key: 下キーを押し続ける).
arrow key
(n,0)
= nous:::TOOL: {矢印キー}
up key
(n,0)
= nous:::TOOL: {上キー}
down key
(n,0)
= nous:::TOOL: {下キー}
up arrow
(n,0)
= nous:::TOOL: {上矢印キー}
down arrow
(n,0)
= nous:::TOOL: {下矢印キー}
left arrow
(n,0)
= nous:::TOOL: {左矢印キー}
right arrow
(n,0)
= nous:::TOOL: {右矢印キー}
# Verb-noun idioms: keeping track, making sense, taking effect, getting
# credit for one's work (仕事の功績を認められる). What makes sense of a
# program, an option or a value is what has a use (意味がある); what leaves
# much to be desired falls short of what one wants.
keep track of
(v,9999,kept track of,kept track of,keeps track of,keeping track of)
= it1::::X{把握する} [ON]{を}
make sense
(v,9999,made sense,made sense,makes sense,making sense)
= ii1::::R{筋が通る}
= ii1::::R{意味がある} [SN<SOFTWARE,METHOD,OPTION,INFORMATION>]
take effect
(v,9999,took effect,taken effect,takes effect,taking effect)
= ii1::::R{有効になる}
leave much to be desired
(v,9999,left much to be desired,left much to be desired,leaves much to be desired,leaving much to be desired)
= ii1::::A{望ましい水準からほど遠い}
take precedence
(v,9999,took precedence,taken precedence,takes precedence,taking precedence)
= ii1::::I{優先される} ([P(over)N]{より})
get credit for
(v,9999,got credit for,gotten credit for,gets credit for,getting credit for)
= it1::::I{功績を認められる} [ON]{の}
#
# Prepositions of several words.
in front of
(prep)
= pre:::: {の前に}
next to
(prep)
= pre:::: {の隣に}
in spite of
(prep)
= pre:::: {にもかかわらず}
because of
(prep)
= pre:::CAUSE: {のため}
instead of
(prep)
= pre:::: {の代わりに}
in favor of
(prep)
= pre:::: {を優先して}
in favour of
(prep)
= pre:::: {を優先して}
as of
(prep)
= pre:::: {以降}
rather than
(prep)
= pre:::: {ではなく}
according to
(prep)
= pre:::: {によると}
due to
(prep)
= pre:::CAUSE: {のため}
thanks to
(prep)
= pre:::: {のおかげで}
in addition to
(prep)
= pre:::: {に加えて}
as for
(prep)
= pre:::: {については}
apart from
(prep)
= pre:::: {を除いて}
out of
(prep)
= pre:::: {から}
on top of
(prep)
= pre:::: {の上に}
right before
(prep)
= pre:::: {の直前に}
right after
(prep)
= pre:::: {の直後に}
to the right of
(prep)
= pre:::: {の右に}
to the left of
(prep)
= pre:::: {の左に}
on the right of
(prep)
= pre:::: {の右側に}
on the left of
(prep)
= pre:::: {の左側に}
in the middle of
(prep)
= pre:::: {の真ん中に}
at the end of
(prep)
= pre:::: {の終わりに}
at the beginning of
(prep)
= pre:::: {の初めに}
in case of
(prep)
= pre:::: {の場合は}
on behalf of
(prep)
= pre:::TECHNICAL: {に代わって}
= pre:::: {を代表して}
in terms of
(prep)
= pre:::: {の点で}
with regard to
(prep)
= pre:::: {に関して}
regardless of
(prep)
= pre:::: {にかかわらず}
close to
(prep)
= pre:::: {の近くに}
far from
(prep)
= pre:::: {から遠くに}
away from
(prep)
= pre:::away: {から離れて}
prior to
(prep)
= pre:::: {の前に}
such as
(prep)
= pre:::DESCRIBING: {のような}
as well as
(conj)
= cco:::COORDINATING: {と}
along with
(prep)
= pre:::: {と一緒に}
together with
(prep)
= pre:::: {と一緒に}
up to
(prep)
= pre:::: {まで}
#
# Adjectives of several words: up to date of a list, a program or a person's
# knowledge (最新の), out of date (古い), state of the art (最新の), also
# written with hyphens; spur-of-the-moment (とっさの).
up to date
(a)
= adj::::O{最新の}
out of date
(a)
= adj::::A{古い}
out-of-date
(a)
= adj::::A{古い}
state of the art
(a)
= adj::::O{最新の}
state-of-the-art
(a)
= adj::::O{最新の}
spur-of-the-moment
(a)
= adj::::O{とっさの}
#
# Determiners of several words.
a lot of
(a)
= det:::: {たくさんの}
lots of
(a)
= det:::: {たくさんの}
plenty of
(a)
= det:::: {たくさんの}
a number of
(a)
= det:::: {いくつかの}
a great deal of
(a)
= det:::: {大量の}
a large number of
(a)
= det:::: {多数の}
a small number of
(a)
= det:::: {少数の}
a large amount of
(a)
= det:::: {大量の}
a small amount of
(a)
= det:::: {少量の}
a variety of
(a)
= det:::: {さまざまな}
all kinds of
(a)
= det:::: {あらゆる種類の}
all sorts of
(a)
= det:::: {あらゆる種類の}
any kind of
(a)
= det:::: {あらゆる種類の}
any sort of
(a)
= det:::: {あらゆる種類の}
any type of
(a)
= det:::: {あらゆる種類の}
some kind of
(a)
= det:::: {何らかの}
some sort of
(a)
= det:::: {何らかの}
various kinds of
(a)
= det:::: {さまざまな種類の}
different kinds of
(a)
= det:::: {さまざまな種類の}
a few
(a)
= det:::: {いくつかの}
= det:::: {数} [-N<UNIT>]
= det:::: {数} [-A<UNIT>]
# the above before a noun: what the page said before it (the above example:
# 上記の例).
the above
(a)
= det:::: {上記の}
# Attributive certain after a: one not named (a certain man: ある男).
a certain
(a)
= det:::: {ある}
a little
(a)
= det:::: {少しの}
(adv)
=@av1:::: {少し}
most of
(a)
= det:::: {ほとんどの}
a bit of
(a)
= det:::: {少しの}
#
# Adverbs of several words.
# no longer denies its verb as never does (もう…ない: もうここに住んでいない).
no longer
(adv)
= avn:X::: {もう}
as soon as possible
(adv)
= av1:::: {できるだけ早く}
a bit
(adv)
= av1:::: {少し}
a lot
(adv)
= av1:::: {とても}
at least
(adv)
= av1:::: {少なくとも}
=@avq:::: {少なくとも}
# at most, the bound above (at most 5 threads: 最大5つのスレッド).
at most
(adv)
= av1:::: {多くとも}
=@avq:::: {最大}
at first
(adv)
= av1:::: {最初は}
at last
(adv)
= av1:::: {ついに}
at once
(adv)
= av1:::: {すぐに}
= av1:::TECHNICAL: {一度に}
more than once
(adv)
= av1:::: {複数回}
at all
(adv)
= av1:::: {全く}
after all
(adv)
= av1:::: {結局}
for example
(adv)
= av1:::: {例えば}
for instance
(adv)
= av1:::: {例えば}
e.g.
(adv)
= av1:::: {例えば}
i.e.
(adv)
= av1:::: {すなわち}
in fact
(adv)
= av1:::: {実は}
by default
(adv)
= av1:::: {既定では}
in addition
(adv)
= av1:::: {さらに}
last week
(adv)
= av1:::: {先週}
(n)
=@nous:::TIME_UNIT: {先週}
next week
(adv)
= av1:::: {来週}
(n)
=@nous:::TIME_UNIT: {来週}
last month
(adv)
= av1:::: {先月}
(n)
=@nous:::TIME_UNIT: {先月}
next month
(adv)
= av1:::: {来月}
(n)
=@nous:::TIME_UNIT: {来月}
last year
(adv)
= av1:::: {去年}
(n)
=@nous:::TIME_UNIT: {去年}
next year
(adv)
= av1:::: {来年}
(n)
=@nous:::TIME_UNIT: {来年}
around here
(adv)
= av1:::LOCATION: {この辺りに}
post office
(n)
= nous:::FACILITY: {郵便局}
water resistant
(a)
= adj::::O{防水の}
in advance
(adv)
= av1:::: {前もって}
vice versa
(adv)
= av1:::: {その逆も同様に}
and vice versa
(adv)
= av1:::: {その逆も同様に}
in general
(adv)
= av1:::: {一般に}
in particular
(adv)
= av1:::: {特に}
in time
(adv)
= av1:::: {間に合って}
on time
(adv)
= av1:::: {時間通りに}
on purpose
(adv)
= av1:::: {わざと}
by mistake
(adv)
= av1:::: {間違って}
by chance
(adv)
= av1:::: {偶然}
by hand
(adv)
= av1:::: {手動で}
at your own risk
(adv)
= av1:::: {自己責任で}
at their own risk
(adv)
= av1:::: {自己責任で}
in place
(adv)
= av1:::: {その場で}
with care
(adv)
= av1:::: {注意して}
by itself
(adv)
= av1:::: {単独で}
right now
(adv)
= av1:::: {今すぐ}
right away
(adv)
= av1:::: {すぐに}
as usual
(adv)
= av1:::: {いつものように}
so far
(adv)
= av1:::: {これまでのところ}
from now on
(adv)
= av1:::: {これからは}
at the moment
(adv)
= av1:::: {今のところ}
at the same time
(adv)
= av1:::: {同時に}
at any time
(adv)
= av1:::: {いつでも}
among others
(adv)
= av1:::: {とりわけ}
on the fly
(adv)
= av1:::: {その場で}
on demand
(adv)
= av1:::: {必要に応じて}
in the end
(adv)
= av1:::: {結局}
all the time
(adv)
= av1:::: {いつも}
once again
(adv)
= av1:::: {もう一度}
one more time
(adv)
= av1:::: {もう一度}
again and again
(adv)
= av1:::: {何度も}
little by little
(adv)
= av1:::: {少しずつ}
more or less
(adv)
= av1:::: {多かれ少なかれ}
sooner or later
(adv)
= av1:::: {遅かれ早かれ}
these days
(adv)
= av1:::: {最近}
first of all
(adv)
= av1:::: {まず}
above all
(adv)
= av1:::: {何よりも}
on the other hand
(adv)
= av1:::: {一方}
in other words
(adv)
= av1:::: {つまり}
as a result
(adv)
= av1:::: {その結果}
for a while
(adv)
= av1:::: {しばらく}
for a long time
(adv)
= av1:::: {長い間}
all day
(adv)
= av1:::: {一日中}
over there
(adv)
= av1:::: {あそこに}
in a row
(adv)
= av1:::: {連続で}
for the first time
(adv)
= av1:::: {初めて}
for the last time
(adv)
= av1:::: {最後に}
for free
(adv)
= av1:::: {無料で}
free of charge
(adv)
= av1:::: {無料で}
in stock
(adv)
= av1:::: {在庫があって}
on sale
(adv)
= av1:::: {販売中で}
as follows
(adv)
= av1:::: {次のとおり}
as can be seen
(adv)
= av1:::: {見てわかるように}
as you can see
(adv)
= av1:::: {見てわかるように}
# The hedges of documentation on when a step is taken: where it can be, as
# often as it must be, when the reader is unsure, and of a thing that may be
# missing (the errors, if any).
where possible
(adv)
= av1:::: {可能であれば}
wherever possible
(adv)
= av1:::: {可能な限り}
as needed
(adv)
= av1:::: {必要に応じて}
as necessary
(adv)
= av1:::: {必要に応じて}
as required
(adv)
= av1:::: {必要に応じて}
when in doubt
(adv)
= av1:::: {迷った場合は}
if any
(adv)
= av1:::: {もしあれば}
# Documentation's standing exception: what holds unless the text says
# otherwise where it applies.
unless otherwise specified
(adv)
= av1:::: {特に指定がない限り}
unless otherwise noted
(adv)
= av1:::: {特に断りがない限り}
unless otherwise stated
(adv)
= av1:::: {特に断りがない限り}
unless otherwise indicated
(adv)
= av1:::: {特に示されない限り}
each other
(adv)
= av1:::: {お互いに}
#
# Next door; quantities: an age, and the bounds of a number, which Japanese writes after
# it (1,000人以上); the age's number goes before 歳.
at the age of
(prep)
= pre:::: {歳で}
next door
(adv)
= av1:::: {隣に}
more than
(adv)
=$avq:::: {以上}
less than
(adv)
=$avq:::: {未満}
fewer than
(adv)
=$avq:::: {未満}
# Bounds after a number, before or after its noun (one or more files,
# 100 euro or more): 以上 and 以下 follow the number as the bounds before it
# do.
or more
(adv)
=$avq:::: {以上}
or less
(adv)
=$avq:::: {以下}
or fewer
(adv)
=$avq:::: {以下}
# A release, level or size and the ones beyond it (version 2 or later,
# level 3 or higher): 以降 of releases and times, 以上 and 以下 of sizes.
or later
(adv)
=$avq:::: {以降}
or newer
(adv)
=$avq:::: {以降}
or earlier
(adv)
=$avq:::: {以前}
or older
(adv)
=$avq:::: {以前}
or higher
(adv)
=$avq:::: {以上}
or greater
(adv)
=$avq:::: {以上}
or above
(adv)
=$avq:::: {以上}
or lower
(adv)
=$avq:::: {以下}
or below
(adv)
=$avq:::: {以下}
# A release after or before the one named (any later version, an earlier
# release): 以降の and 以前の, not 遅い and 早い of time.
later version
(n,0)
= nous:::SOFTWARE: {以降のバージョン}
later release
(n,0)
= nous:::SOFTWARE: {以降のリリース}
earlier version
(n,0)
= nous:::SOFTWARE: {以前のバージョン}
earlier release
(n,0)
= nous:::SOFTWARE: {以前のリリース}
#
# Every, each, this, last and next with a unit of time: Japanese has one word
# (毎朝, 今週, 昨夜); the parts of the day after this, last and next are
# also nouns, as last week is.
every day
(adv)
= av1:::: {毎日}
every morning
(adv)
= av1:::: {毎朝}
every night
(adv)
= av1:::: {毎晩}
every evening
(adv)
= av1:::: {毎晩}
every week
(adv)
= av1:::: {毎週}
every month
(adv)
= av1:::: {毎月}
every year
(adv)
= av1:::: {毎年}
every weekend
(adv)
= av1:::: {毎週末}
each day
(adv)
= av1:::: {毎日}
each morning
(adv)
= av1:::: {毎朝}
each night
(adv)
= av1:::: {毎晩}
each week
(adv)
= av1:::: {毎週}
each month
(adv)
= av1:::: {毎月}
each year
(adv)
= av1:::: {毎年}
this morning
(adv)
= av1:::: {今朝}
(n)
=@nous:::IN_DAY: {今朝}
this afternoon
(adv)
= av1:::: {今日の午後}
(n)
=@nous:::IN_DAY: {今日の午後}
this evening
(adv)
= av1:::: {今晩}
(n)
=@nous:::IN_DAY: {今晩}
this week
(adv)
= av1:::: {今週}
(n)
=@nous:::TIME_UNIT: {今週}
this month
(adv)
= av1:::: {今月}
(n)
=@nous:::TIME_UNIT: {今月}
this year
(adv)
= av1:::: {今年}
(n)
=@nous:::TIME_UNIT: {今年}
this weekend
(adv)
= av1:::: {今週末}
(n)
=@nous:::PERIOD: {今週末}
last night
(adv)
= av1:::: {昨夜}
(n)
=@nous:::IN_DAY: {昨夜}
last weekend
(adv)
= av1:::: {先週末}
(n)
=@nous:::PERIOD: {先週末}
next weekend
(adv)
= av1:::: {来週末}
(n)
=@nous:::PERIOD: {来週末}
each time
(conj)
= csb:::: {たびに}
(adv)
=@av1:::: {毎回}
# Parts of the day before and after today, and the time spoken of.
tomorrow morning
(adv)
= av1:::: {明日の朝}
(n)
=@nous:::IN_DAY: {明日の朝}
tomorrow afternoon
(adv)
= av1:::: {明日の午後}
(n)
=@nous:::IN_DAY: {明日の午後}
tomorrow evening
(adv)
= av1:::: {明日の晩}
(n)
=@nous:::IN_DAY: {明日の晩}
tomorrow night
(adv)
= av1:::: {明日の夜}
(n)
=@nous:::IN_DAY: {明日の夜}
yesterday morning
(adv)
= av1:::: {昨日の朝}
(n)
=@nous:::IN_DAY: {昨日の朝}
yesterday afternoon
(adv)
= av1:::: {昨日の午後}
(n)
=@nous:::IN_DAY: {昨日の午後}
yesterday evening
(adv)
= av1:::: {昨日の晩}
(n)
=@nous:::IN_DAY: {昨日の晩}
at that time
(adv)
= av1:::: {そのとき}
# Verbs and their usual object said with one Japanese phrase.
tell a lie
(v,9999,told a lie,told a lie,tells a lie,telling a lie)
= ii1::::K{うそをつく}
tell lies
(v,9999,told lies,told lies,tells lies,telling lies)
= ii1::::K{うそをつく}
tell the truth
(v,9999,told the truth,told the truth,tells the truth,telling the truth)
= ii1::::W{本当のことを言う}
see a doctor
(v,9999,saw a doctor,seen a doctor,sees a doctor,seeing a doctor)
= ii1::::W{医者に診てもらう}
#
# Modal phrases: auxiliaries of several words, read as the modal they mean.
am able to
(aux)
= aux:c:::I{できる}
is able to
(aux)
= aux:c:::I{できる}
are able to
(aux)
= aux:c:::I{できる}
was able to
(aux)
= auxc:c:::I{できる}
were able to
(aux)
= auxc:c:::I{できる}
# unable to: can denied (開けない, 作成できない); alone, a message's own
# subject left out (Unable to open the file).
unable to
(aux)
= aux:XB:::I{できる}
am unable to
(aux)
= aux:XB:::I{できる}
is unable to
(aux)
= aux:XB:::I{できる}
are unable to
(aux)
= aux:XB:::I{できる}
was unable to
(aux)
= auxc:XB:::I{できる}
were unable to
(aux)
= auxc:XB:::I{できる}
# have yet to: what has not happened so far, まだ…ていない (まだ受け取って
# いない); まだ is written by transfer.
have yet to
(aux)
= aux:XR::: {}
has yet to
(aux)
= aux:XR::: {}
had yet to
(aux)
= auxc:XR::: {}
# have no option (choice) but to: the only thing left to do, …しかない
# (待つしかない); しか is written by transfer.
have no option but to
(aux)
= aux:::: {}
has no option but to
(aux)
= aux:::: {}
had no option but to
(aux)
= auxc:::: {}
have no choice but to
(aux)
= aux:::: {}
has no choice but to
(aux)
= aux:::: {}
had no choice but to
(aux)
= auxc:::: {}
#
# Modal verbs: ought to as should (行くべきである).
ought to
(aux)
= aux:Z::: {べきだ}
#
# Markers of a purpose infinitive (in order to, so as to): the infinitive's
# to, whose infinitive is then one of purpose (合格するために).
in order to
(prep)
= pp1:::: {}
so as to
(prep)
= pp1:::: {}
# A preposition of purpose before a gerund (for the purpose of testing it:
# テストするために).
for the purpose of
(prep)
= pre:::: {のために}
#
# Conjunctions of several words: the clause before them ends in the form
# their Japanese takes (帰るとすぐに, 忘れないように).
as soon as
(conj)
= csb:::TERMINAL: {とすぐに}
so that
(conj)
= csb:::: {ように}
such that
(conj)
= csb:::: {ように}
# in that: the respect in which the main clause holds (differs from -a in
# that it lists hidden files: …という点で); before a noun the preposition and
# the demonstrative keep their readings (in that order).
in that
(conj)
= csb:::: {という点で}
as long as
(conj)
= csb:::: {限り}
# not only and not just before an object (checks not only the syntax but
# also the semantics): where a focus adverb stands; transfer ends the first
# of the objects joined by but in だけでなく.
not only
(adv)
= avo:::: {}
not just
(adv)
= avo:::: {}
# except when, except if: what holds in every case but the one named
# (指定された場合を除き).
except when
(conj)
= csb:::OCCASION: {場合を除き}
except if
(conj)
= csb:::OCCASION: {場合を除き}
# except that before a clause: the one point in which what the main clause
# says does not hold (変更される点を除き).
except that
(conj)
= csb:::OCCASION: {点を除き}
even though
(conj)
= csb:::: {のに}
as if
(conj)
= csb:::: {かのように}
# In nearly the way another does it (much as cat does: catがそうするように).
much as
(conj)
= csb:::MANNER: {ので}
every time
(conj)
= csb:::: {たびに}
(adv)
=@av1:::: {毎回}
by the time
(conj)
= csb:::: {頃には}
# Reaching a place: get to is arriving (駅に着く).
get to
(v,9999,got to,gotten to,gets to,getting to)
= it1:::move:K{着く} [ON]{に}
#
# Pronouns with else: another person or thing than the one in view.
anyone else
(n)
= pn1s:::HUMAN: {他の誰か}
anybody else
(n)
= pn1s:::HUMAN: {他の誰か}
someone else
(n)
= pn1s:::HUMAN: {他の誰か}
somebody else
(n)
= pn1s:::HUMAN: {他の誰か}
anything else
(n)
= pn1s:::: {他の何か}
something else
(n)
= pn1s:::: {他の何か}
everyone else
(n)
= pn1s:::HUMAN: {他のみんな}
everybody else
(n)
= pn1s:::HUMAN: {他のみんな}
#
# The English of letters, product descriptions, manuals and news: formulas,
# compounds of the trade and collocations whose Japanese is one word. "be
# made of" and "be designed for" are states (革で作られている, 子供向けに作られて
# いる): one headword per form of be, as the modal phrases have them. Who was
# injured or killed in the news is said in the active (けがをした, 死亡した).
# What "is available in" colours or sizes has them (3色がある); elsewhere it
# can be had there (日本で手に入る).
do not hesitate to
(adv)
= av1:::: {遠慮なく}
please do not hesitate to contact us
(n)
= prv:::: {遠慮なく連絡してください}
= prv:::POLITE: {お気軽にご連絡ください}
please do not hesitate to contact me
(n)
= prv:::: {遠慮なく連絡してください}
= prv:::POLITE: {お気軽にご連絡ください}
easy to use
(a)
= adj::::A{使いやすい}
out of the office
(a)
= adj::::O{不在の}
is designed for
(v,ssss)
= vt1s:R:::I{作られる} [ON]{向けに}
are designed for
(v,iiii)
= vt1p:R:::I{作られる} [ON]{向けに}
was designed for
(v,cccc)
= vt1c:R:::I{作られる} [ON]{向けに}
were designed for
(v,cccc)
= vt1c:R:::I{作られる} [ON]{向けに}
was injured
(v,cccc)
= vi1c::::X{けがをする}
were injured
(v,cccc)
= vi1c::::X{けがをする}
was killed
(v,cccc)
= vi1c::::X{死亡する}
were killed
(v,cccc)
= vi1c::::X{死亡する}
am pleased to inform you
(v,iiii)
= vt1p::::X{お知らせする} [ON]{を}
are pleased to inform you
(v,iiii)
= vt1p::::X{お知らせする} [ON]{を}
is pleased to inform you
(v,ssss)
= vt1s::::X{お知らせする} [ON]{を}
find attached
(v,iiii)
= it1::::X{添付したので確認する} [ON]{を}
=$it1:::POLITE:0{添付しましたので、ご確認} [ON]{を}
is made of
(v,ssss)
= vt1s:R:::I{作られる} [ON]{で}
are made of
(v,iiii)
= vt1p:R:::I{作られる} [ON]{で}
was made of
(v,cccc)
= vt1c:R:::I{作られる} [ON]{で}
were made of
(v,cccc)
= vt1c:R:::I{作られる} [ON]{で}
is available in
(v,ssss)
= vt1s::::R{手に入る} [ON]{で}
= vt1s:::exist:R{ある} [ON<COLOR,DIMENSION>]{が}
are available in
(v,iiii)
= vt1p::::R{手に入る} [ON]{で}
= vt1p:::exist:R{ある} [ON<COLOR,DIMENSION>]{が}
was available in
(v,cccc)
= vt1c::::R{手に入る} [ON]{で}
= vt1c:::exist:R{ある} [ON<COLOR,DIMENSION>]{が}
were available in
(v,cccc)
= vt1c::::R{手に入る} [ON]{で}
= vt1c:::exist:R{ある} [ON<COLOR,DIMENSION>]{が}
come with
(v,9999,came with,come with,comes with,coming with)
= it1:R:::K{付く} [ON<MATTER,CONTRACT,SOFTWARE>]{が}
thousands of
(a)
=+det:::: {何千もの}
hundreds of
(a)
=+det:::: {何百もの}
millions of
(a)
=+det:::: {何百万もの}
dozens of
(a)
=+det:::: {何十もの}
e-mail address
(n,0)
= nous:::WORD: {メールアドレス}
email address
(n,0)
= nous:::WORD: {メールアドレス}
used car
(n,0)
= nous:::CAR: {中古車}
phone number
(n,0)
= nous:::WORD: {電話番号}
telephone number
(n,0)
= nous:::WORD: {電話番号}
order number
(n,0)
= nous:::WORD: {注文番号}
account number
(n,0)
= nous:::WORD: {口座番号}
serial number
(n,0)
= nous:::WORD: {シリアル番号}
start button
(n,0)
= nous:::TOOL: {スタートボタン}
power button
(n,0)
= nous:::TOOL: {電源ボタン}
power cord
(n,0)
= nous:::TOOL: {電源コード}
power supply
(n,0)
= nous:::MACHINE: {電源}
main menu
(n,0)
= nous:::SOFTWARE: {メインメニュー}
settings menu
(n,0)
= nous:::SOFTWARE: {設定メニュー}
settings window
(n,0)
= nous:::SOFTWARE: {設定ウィンドウ}
settings screen
(n,0)
= nous:::SOFTWARE: {設定画面}
user manual
(n,0)
= nous:::BOOK,TOPICAL: {取扱説明書}
instruction manual
(n,0)
= nous:::BOOK,TOPICAL: {取扱説明書}
heavy rain
(n,0)
= nous:::WEATHER: {大雨}
heavy snow
(n,0)
= nous:::WEATHER: {大雪}
strong wind
(n,0)
= nous:::WEATHER: {強風}
city center
(n,0)
= nous:::AREA: {市の中心部}
per second
(adv)
= av1:::: {1秒間に}
per minute
(adv)
= av1:::: {1分間に}
per hour
(adv)
= av1:::: {1時間に}
per day
(adv)
= av1:::: {1日に}
per week
(adv)
= av1:::: {1週間に}
per month
(adv)
= av1:::: {1か月に}
per year
(adv)
= av1:::: {1年に}
oil price
(n,0)
= nous:::FUNDS: {石油価格}
new species
(n,0)
= nous:::KIND: {新種}
win the championship
(v,9999,won the championship,won the championship,wins the championship,winning the championship)
= ii1::::X{優勝する}
OK button
(n,0)
= nous:::TOOL: {OKボタン}
next spring
(adv)
= av1:::: {来年の春に}
next summer
(adv)
= av1:::: {来年の夏に}
next autumn
(adv)
= av1:::: {来年の秋に}
next winter
(adv)
= av1:::: {来年の冬に}
#
# Interrogatives of several words that Japanese asks with one word: how much
# (a price), how old (an age), what time, how long, how far, how often.
how much
(rel)
= wh1:::: {いくら}
how old
(rel)
= wh1:::: {何歳}
what time
(rel)
= wh1:::TIME,AMBIENT: {何時}
how long
(rel)
= wh1:::: {どのくらい}
how far
(rel)
= wh1:::: {どのくらい遠く}
how often
(rel)
= wh1:::: {どのくらいの頻度で}
how many
(rel)
= wh1:::: {いくつの}
# what kind of, what sort of: asks of a thing's kind (どんな音楽).
what kind of
(rel)
= wh1:::: {どんな}
what sort of
(rel)
= wh1:::: {どんな}
#
# Suggestions and questions about a thing: the thing and はどう (How about a
# cup of tea? お茶はどうか).
how about
(prep)
= pre:::: {はどう}
what about
(prep)
= pre:::: {はどう}
#
# Subordinate clauses. A concessive condition ends in the て form and ても and
# opens with たとえ (たとえ雨が降っても).
even if
(conj)
= csb:::: {ても}

# Conversation: having a minute or a moment is having a little time to spare
# (Do you have a minute? ちょっと時間があるか).
have a minute
(v,9999,had a minute,had a minute,has a minute,having a minute)
= ii1::::R{ちょっと時間がある}
have a moment
(v,9999,had a moment,had a moment,has a moment,having a moment)
= ii1::::R{ちょっと時間がある}
# Asking to hear something once more: say that again, say it again.
say that again
(v,9999,said that again,said that again,says that again,saying that again)
= ii1::::W{もう一度言う}
say it again
(v,9999,said it again,said it again,says it again,saying it again)
= ii1::::W{もう一度言う}

# Letters and e-mail: the opening and closing formulas of a letter, said as a
# whole (the writer is their subject, which Japanese leaves out), and the
# formulas of conversation that ask or answer politely.
find enclosed
(v,iiii)
= it1::::X{同封したので確認する} [ON]{を}
=$it1:::POLITE:0{同封しましたので、ご確認} [ON]{を}
thank you for your quick reply
(n)
= prv:::: {早速の返事をありがとう}
= prv:::POLITE: {早速のご返信ありがとうございます}
thank you for your prompt reply
(n)
= prv:::: {早速の返事をありがとう}
= prv:::POLITE: {早速のご返信ありがとうございます}
thank you for your quick response
(n)
= prv:::: {早速の返事をありがとう}
= prv:::POLITE: {早速のご返信ありがとうございます}
thanks for your quick reply
(n)
= prv:::: {早速の返事をありがとう}
= prv:::POLITE: {早速のご返信ありがとうございます}
I hope you are doing well
(n)
= prv:::: {あなたが元気でいることを願っている}
= prv:::POLITE: {お元気のことと存じます}
I hope this email finds you well
(n)
= prv:::: {あなたが元気でいることを願っている}
= prv:::POLITE: {お元気のことと存じます}
I hope this letter finds you well
(n)
= prv:::: {あなたが元気でいることを願っている}
= prv:::POLITE: {お元気のことと存じます}
I look forward to hearing from you
(n)
= prv:::: {返事を楽しみに待っている}
= prv:::POLITE: {お返事をお待ちしております}
I am looking forward to hearing from you
(n)
= prv:::: {返事を楽しみに待っている}
= prv:::POLITE: {お返事をお待ちしております}
I'm looking forward to hearing from you
(n)
= prv:::: {返事を楽しみに待っている}
= prv:::POLITE: {お返事をお待ちしております}
We look forward to hearing from you
(n)
= prv:::: {返事を楽しみに待っている}
= prv:::POLITE: {お返事をお待ちしております}
nice to see you
(n)
= prv:::: {会えてうれしい}
= prv:::POLITE: {お会いできてうれしいです}
(a)
=@adj::::A{会えてうれしい}
good to see you
(n)
= prv:::: {会えてうれしい}
= prv:::POLITE: {お会いできてうれしいです}
(a)
=@adj::::A{会えてうれしい}
let me think about it
(n)
= prv:::: {少し考えさせてほしい}
= prv:::POLITE: {少し考えさせてください}
do you have a minute
(n)
= prv:::: {ちょっと時間がある}
= prv:::POLITE: {少しお時間よろしいです}
have you got a minute
(n)
= prv:::: {ちょっと時間がある}
= prv:::POLITE: {少しお時間よろしいです}

# News and numbers. A closure reported in the news is said by what is closed:
# a road or a bridge 通行止めになる, a school 休校になる, a museum, a library or
# another facility 休館する, anything else 閉まる; one headword per form of be,
# as "was injured" has. The present, and the past of anything else, say the
# state (閉まっている, 閉まっていた). After a modal (be closed) only the closures
# named by the subject are read whole; anything else is the passive, which
# must turns into an obligation (ドアを閉めなければならない).
# "for more information" sends the reader on: 詳しくは.
for more information
(adv)
= av1:::: {詳しくは}
is closed
(v,ssss)
= vi1s:R:::R{閉まる}
= vi1s:R:::R{通行止めになる} [SN<ROUTE>]
= vi1s:R:::R{休校になる} [SN<SCHOOL>]
= vi1s:R:::X{休館する} [SN<FACILITY>]
are closed
(v,iiii)
= vi1p:R:::R{閉まる}
= vi1p:R:::R{通行止めになる} [SN<ROUTE>]
= vi1p:R:::R{休校になる} [SN<SCHOOL>]
= vi1p:R:::X{休館する} [SN<FACILITY>]
was closed
(v,cccc)
= vi1c:R:::R{閉まる}
= vi1c::::R{通行止めになる} [SN<ROUTE>]
= vi1c::::R{休校になる} [SN<SCHOOL>]
= vi1c::::X{休館する} [SN<FACILITY>]
were closed
(v,cccc)
= vi1c:R:::R{閉まる}
= vi1c::::R{通行止めになる} [SN<ROUTE>]
= vi1c::::R{休校になる} [SN<SCHOOL>]
= vi1c::::X{休館する} [SN<FACILITY>]
be closed
(v,iiii)
= ii1::::R{通行止めになる} [SN<ROUTE>]
= ii1::::R{休校になる} [SN<SCHOOL>]
= ii1::::X{休館する} [SN<FACILITY>]

# Instructions: when a medicine is taken.
after meals
(adv)
= av1:::: {食後に}
before meals
(adv)
= av1:::: {食前に}

# Statements: a person absent stays away (欠席した, 欠席している); a thing
# absent is missing (欠けている).
was absent
(v,cccc)
= vi1c::::X{欠席する}
= vi1c:R:::I{欠ける} [SN<MATTER,ABSTRACT,LOCATION>]
were absent
(v,cccc)
= vi1c::::X{欠席する}
= vi1c:R:::I{欠ける} [SN<MATTER,ABSTRACT,LOCATION>]
is absent
(v,ssss)
= vi1s:R:::X{欠席する}
= vi1s:R:::I{欠ける} [SN<MATTER,ABSTRACT,LOCATION>]
are absent
(v,iiii)
= vi1p:R:::X{欠席する}
= vi1p:R:::I{欠ける} [SN<MATTER,ABSTRACT,LOCATION>]
am absent
(v,iiii)
= vi1p:R:::X{欠席する}
= vi1p:R:::I{欠ける} [SN<MATTER,ABSTRACT,LOCATION>]

# Having an illness is the state of having caught it (風邪をひいている).
have a cold
(v,9999,had a cold,had a cold,has a cold,having a cold)
= ii1:R:::K{風邪をひく}

# Adverbials of case: the case here is a circumstance (場合), never a box.
in either case
(adv)
= av1:::: {どちらの場合も}
in any case
(adv)
= av1:::: {いずれにしても}
in that case
(adv)
= av1:::: {その場合は}
in this case
(adv)
= av1:::: {この場合は}
#
# Conjunctions of several words, second set: a reason that has just come
# about (now that: ので), a condition the permission holds under (provided
# that: 限り, as as long as), a precaution (in case: 場合に備えて).
now that
(conj)
= csb:::: {ので}
provided that
(conj)
= csb:::: {限り}
providing that
(conj)
= csb:::: {限り}
in case
(conj)
= csb:::: {場合に備えて}
#
# Word senses in real text: in practice and in theory are sentence adverbs
# (実際には, 理論上は), not the training sense of practice (練習では).
in practice
(adv)
= av1:::: {実際には}
in theory
(adv)
= av1:::: {理論上は}
#
# Prepositions of several words, second set: conformity (に従って), a measure
# compared with (と比べると), help and means (の助けを借りて, によって), cases
# and exceptions, reasons and replacements; "with no" is without (オプション
# なしで, not the denied noun). "depend upon" is depend on.
in accordance with
(prep)
= pre:::: {に従って}
in compliance with
(prep)
= pre:::: {に従って}
compared with
(prep)
= pre:::: {と比べると}
compared to
(prep)
= pre:::: {と比べると}
in comparison with
(prep)
= pre:::: {と比べると}
in comparison to
(prep)
= pre:::: {と比べると}
with the help of
(prep)
= pre:::: {の助けを借りて}
by means of
(prep)
= pre:::: {によって}
in the event of
(prep)
= pre:::: {の場合は}
in the case of
(prep)
= pre:::: {の場合は}
with respect to
(prep)
= pre:::: {に関して}
without regard to
(prep)
= pre:::: {に関係なく}
with reference to
(prep)
= pre:::: {に関して}
in relation to
(prep)
= pre:::: {に関して}
in place of
(prep)
= pre:::: {の代わりに}
except for
(prep)
= pre:::: {を除いて}
# except before a preposition of place or time: the case left out
# (日曜日を除き); except in compliance with, the licence formula, as the one
# case in which what the clause forbids is allowed (ライセンスに従う場合を除き).
except in
(prep)
= pre:::: {を除き}
except on
(prep)
= pre:::: {を除き}
except at
(prep)
= pre:::: {を除き}
except during
(prep)
= pre:::: {を除き}
except in compliance with
(prep)
= pre:::: {に従う場合を除き}
with the exception of
(prep)
= pre:::: {を除いて}
owing to
(prep)
= pre:::CAUSE: {のため}
on account of
(prep)
= pre:::CAUSE: {のため}
as a result of
(prep)
= pre:::: {の結果}
in contrast to
(prep)
= pre:::: {とは対照的に}
in contrast with
(prep)
= pre:::: {とは対照的に}
in response to
(prep)
= pre:::: {に応えて}
in search of
(prep)
= pre:::: {を探して}
by way of
(prep)
= pre:::: {経由で}
in line with
(prep)
= pre:::: {に沿って}
on the basis of
(prep)
= pre:::: {に基づいて}
in the form of
(prep)
= pre:::: {の形で}
with no
(prep)
= pre:::: {なしで}
# Long sentences: depend upon is depend on (によって), also as the participle
# that opens a clause after a comma (depending upon how much time ...).
depend upon
(v,9999,depended upon,depended upon,depends upon,depending upon)
= it1::::R{よる} [ON]{に}
#
# Determiners and quantifiers.
# the and an adjective of people's condition are the people in it (provide
# the needy with food: 困っている人々に); dearer than the article and the
# adjective, so that a noun after them keeps its own reading (the poor man);
# the adjectives most often before a noun dearer still (the young fawn, the
# dead man). the old is left out: it took old before any noun (the old world).
the poor
(n)
=$pn1p:::HUMAN: {貧しい人々}
the rich
(n)
=$pn1p:::HUMAN: {裕福な人々}
the wealthy
(n)
=$pn1p:::HUMAN: {裕福な人々}
the needy
(n)
=$pn1p:::HUMAN: {困っている人々}
the sick
(n)
=$pn1p:::HUMAN: {病気の人々}
the hungry
(n)
=$pn1p:::HUMAN: {飢えた人々}
the homeless
(n)
=$pn1p:::HUMAN: {ホームレスの人々}
the elderly
(n)
=$pn1p:::HUMAN: {高齢者}
the young
(n)
=-pn1p:::HUMAN: {若者}
the disabled
(n)
=$pn1p:::HUMAN: {障害者}
the unemployed
(n)
=$pn1p:::HUMAN: {失業者}
the dead
(n)
=-pn1p:::HUMAN: {死者}
the living
(n)
=$pn1p:::HUMAN: {生きている人々}
the wounded
(n)
=$pn1p:::HUMAN: {負傷者}
the injured
(n)
=$pn1p:::HUMAN: {けが人}
the blind
(n)
=$pn1p:::HUMAN: {目の不自由な人々}
the deaf
(n)
=$pn1p:::HUMAN: {耳の不自由な人々}
the weak
(n)
=$pn1p:::HUMAN: {弱い人々}
the innocent
(n)
=$pn1p:::HUMAN: {罪のない人々}
# one or both before a plural: either of two or the two together.
one or both
(a)
= det:::: {一方または両方の}
# express or implied, of warranties and conditions in licences.
express or implied
(a)
= adj::::O{明示または黙示の}
# Verb complements: allow for what a thing makes possible (税の控除を可能に
# する), what a person takes into account (間違いを考慮する); under control of
# what is held in check, a state (抑えられている).
allow for
(v,9999,allowed for,allowed for,allows for,allowing for)
= it1::::X{可能にする} [ON]{を}
= it1::::X{考慮する} [SN<HUMAN>] [ON]{を}
under control
(a)
= adj::::I{抑えられている}
# A past participle after an adverb of extent is the passive state, not the
# adjective (a used car 中古の): widely used 広く使われている.
widely used
(a)
= adj::::I{広く使われている}
commonly used
(a)
= adj::::I{一般に使われている}
# Everyday prose: how often (once a year 年に1回, many times 何度も) and
# differences that arise (that makes no difference: 違いは生じない).
once a day
(adv)
= av1:::FREQUENCY: {1日に1回}
once a week
(adv)
= av1:::FREQUENCY: {週に1回}
once a month
(adv)
= av1:::FREQUENCY: {月に1回}
once a year
(adv)
= av1:::FREQUENCY: {年に1回}
twice a day
(adv)
= av1:::FREQUENCY: {1日に2回}
twice a week
(adv)
= av1:::FREQUENCY: {週に2回}
twice a month
(adv)
= av1:::FREQUENCY: {月に2回}
twice a year
(adv)
= av1:::FREQUENCY: {年に2回}
many times
(adv)
= av1:::FREQUENCY: {何度も}
several times
(adv)
= av1:::FREQUENCY: {何度か}
a few times
(adv)
= av1:::FREQUENCY: {何度か}
multiple times
(adv)
= av1:::FREQUENCY: {複数回}
how many times
(rel)
= wh1:::: {何回}
at one time
(adv)
= av1:::: {かつて}
at times
(adv)
= av1:::FREQUENCY: {時々}
from time to time
(adv)
= av1:::FREQUENCY: {時々}
at the time
(adv)
= av1:::: {当時}
at a time
(adv)
= av1:::: {一度に}
this time
(adv)
= av1:::: {今回}
in no time
(adv)
= av1:::: {すぐに}
in times of
(prep)
= pre:::: {の時に}
at the time of
(prep)
= pre:::: {の時点で}
at a time of
(prep)
= pre:::: {の時に}
on the way
(adv)
= av1:::: {途中で}
by the way
(adv)
= av1:::: {ところで}
in this way
(adv)
= av1:::: {このようにして}
all the way
(adv)
= av1:::: {ずっと}
for now
(adv)
= av1:::: {今のところ}
on my way to
(prep)
= pre:::: {への途中で}
on your way to
(prep)
= pre:::: {への途中で}
on his way to
(prep)
= pre:::: {への途中で}
on her way to
(prep)
= pre:::: {への途中で}
on our way to
(prep)
= pre:::: {への途中で}
on their way to
(prep)
= pre:::: {への途中で}
on the way to
(prep)
= pre:::: {への途中で}
on my way home
(adv)
= av1:::: {帰る途中で}
on your way home
(adv)
= av1:::: {帰る途中で}
on his way home
(adv)
= av1:::: {帰る途中で}
on her way home
(adv)
= av1:::: {帰る途中で}
on our way home
(adv)
= av1:::: {帰る途中で}
on their way home
(adv)
= av1:::: {帰る途中で}
on the way home
(adv)
= av1:::: {帰る途中で}
as much as you like
(adv)
= av1:::: {好きなだけ}
as much as you want
(adv)
= av1:::: {好きなだけ}
as long as you like
(adv)
= av1:::: {好きなだけ}
as long as you want
(adv)
= av1:::: {好きなだけ}
a whole year
(n)
= nous:::PERIOD: {まる1年}
a whole month
(n)
= nous:::PERIOD: {まる1か月}
a whole week
(n)
= nous:::PERIOD: {まる1週間}
a whole day
(n)
= nous:::PERIOD: {まる1日}
in the future
(adv)
= av1:::: {将来}
in future
(adv)
= av1:::: {将来}
in steps
(adv)
= av1:::: {段階的に}
in the meantime
(adv)
= av1:::: {その間に}
until now
(adv)
= av1:::: {今まで}
up to now
(adv)
= av1:::: {今まで}
in those days
(adv)
= av1:::: {当時}
a long time ago
(adv)
= av1:::: {ずっと昔}
in the beginning
(adv)
= av1:::: {初めは}
the day after tomorrow
(adv)
= av1:::: {あさって}
the day before yesterday
(adv)
= av1:::: {おととい}
every other day
(adv)
= av1:::FREQUENCY: {1日おきに}
every other week
(adv)
= av1:::FREQUENCY: {1週間おきに}
for years
(adv)
= av1:::: {何年も}
for hours
(adv)
= av1:::: {何時間も}
for days
(adv)
= av1:::: {何日も}
for weeks
(adv)
= av1:::: {何週間も}
for months
(adv)
= av1:::: {何か月も}
for decades
(adv)
= av1:::: {何十年も}
for centuries
(adv)
= av1:::: {何世紀も}
for many years
(adv)
= av1:::: {長年}
for ages
(adv)
= av1:::: {長い間}
with a capital
(adv)
= av1:::: {大文字で}
with a capital letter
(adv)
= av1:::: {大文字で}
as many times as necessary
(adv)
= av1:::FREQUENCY: {必要な回数だけ}
as many times as needed
(adv)
= av1:::FREQUENCY: {必要な回数だけ}
as many times as possible
(adv)
= av1:::FREQUENCY: {できるだけ何度も}
in the past years
(adv)
= av1:::: {ここ数年}
in the past few years
(adv)
= av1:::: {ここ数年}
in recent years
(adv)
= av1:::: {近年}
make a difference
(v,9999,made a difference,made a difference,makes a difference,making a difference)
= ii1::::I{違いが生じる}
# Verbs of effort with hard as their manner: one Japanese verb phrase, so that
# hard is not taken for the adjective (working hard to help: 助けるために一生懸命働く).
work hard
(v,9999,worked hard,worked hard,works hard,working hard)
= ii1::::K{一生懸命働く}
study hard
(v,9999,studied hard,studied hard,studies hard,studying hard)
= ii1::::X{一生懸命勉強する}
# out of control: a state lost, said of fires, diseases and processes.
out of control
(a)
= adj::::O{制御不能の}
# Set phrases of everyday prose whose words do not translate one by one.
take steps
(v,9999,took steps,taken steps,takes steps,taking steps)
= ii1::::R{措置を取る}
# Of work or processes going on side by side (not similar, not geometry).
in parallel
(adv)
= av1:::: {並行して}
at startup
(adv)
= av1:::: {起動時に}
# One after another, of turns taken and of steps in a chain.
in turn
(adv)
= av1:::: {順に}
# Two prepositions of opposite directions sharing their object (data from or
# to a server): the traffic between the two ends (サーバーとの間で).
from or to
(prep)
= pre:::: {との間で}
to or from
(prep)
= pre:::: {との間で}
to and from
(prep)
= pre:::: {との間で}
from and to
(prep)
= pre:::: {との間で}
# Two prepositions of place or time sharing their object (before or after
# the line, above or below the cursor): the object named once, both places
# after it (行の前または後に). With or without it: either way (引数の有無に
# かかわらず).
before or after
(prep)
= pre:::: {の前または後に}
above or below
(prep)
= pre:::: {の上または下に}
with or without
(prep)
= pre:::: {の有無にかかわらず}
# A condition that alone allows what was said (only if you enable it:
# 有効にする場合に限り).
only if
(conj)
= csb:::: {場合に限り}
# The same condition stated as both necessary and sufficient (the status is
# zero if and only if all files were read).
if and only if
(conj)
= csb:::: {場合に限り}
# In what it comes to, whatever its form (in effect making it proprietary).
in effect
(adv)
= av1:::: {実質的に}
# Late said of the empty "it" (it is late: of the hour) is the adjective;
# of whoever or whatever does not come on time it is 遅れる.
# be called and a name: the name a thing goes by (fooと呼ばれる); without one,
# the passive of call (呼ばれる: is called by the main loop).
be called
(v,9999,was called,been called,is called,being called)
= it1::::I{呼ばれる} [ON]{と}
be late
(v,9999,was late,been late,is late,being late)
= ii1::::I{遅れる}
= ii1:::AMBIENT:A{遅い} [SN<"it">]
#
# thereof after a noun: of the thing just named (any part thereof: その一部).
part thereof
(n)
= nous:::PORTION: {その一部}
parts thereof
(n)
= nous:::PORTION: {その一部}
portion thereof
(n)
= nous:::PORTION: {その一部}
portions thereof
(n)
= nous:::PORTION: {その一部}
combination thereof
(n)
= nous:::RELATION: {その組み合わせ}
combinations thereof
(n)
= nous:::RELATION: {それらの組み合わせ}
lack thereof
(n)
= nouc:::CONDITION: {その欠如}
#
# Help lines that tell a program how much to say (be verbose: 詳細を出力する;
# be quiet, be silent: 出力を抑える), beside a person asked to keep quiet
# (静かにする, 黙る). Only the bare form, which commands write.
be verbose
(v,iiii)
= ii1::::X{詳細を出力する}
be quiet
(v,iiii)
= ii1::::X{静かにする}
= ii1:::TECHNICAL:I{出力を抑える}
be silent
(v,iiii)
= ii1::::R{黙る}
= ii1:::TECHNICAL:I{出力を抑える}
#
# What a program asks its user to give (prompt for a password: パスワードを
# 求める), as ask for is.
prompt for
(v,9999,prompted for,prompted for,prompts for,prompting for)
= it1::::I{求める} [ON]{を}
#
# A marked change is a noticeable one (著しい改善); marked is otherwise the
# participle of mark, and these nouns are its common company.
marked improvement
(n,0)
= nous:::CHANGE: {著しい改善}
marked difference
(n,0)
= nous:::RELATION: {著しい違い}
marked increase
(n,0)
= nous:::CHANGE: {著しい増加}
marked decrease
(n,0)
= nous:::CHANGE: {著しい減少}
marked decline
(n,0)
= nous:::CHANGE: {著しい低下}
marked change
(n,0)
= nous:::CHANGE: {著しい変化}
marked contrast
(n,0)
= nous:::RELATION: {著しい対照}
#
# One at a time (line by line: 1行ずつ, word by word: 1語ずつ).
line by line
(adv)
= av1:::: {1行ずつ}
word by word
(adv)
= av1:::: {1語ずつ}
