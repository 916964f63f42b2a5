# Core lexicon: number words. A cardinal reads as its figures and, like the
# numbers the engine recognises itself, as a modifier with each counter of
# sys.ftn (data/counters/counters.def); ordinals read as 第n の and 第n に.

one
(n)
= numc:::NUMBER: {1}
= numc:::NUMBER: {1} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {1つ} [=A]{の} [-N]
= numc:::NUMBER: {1つ} [P(of)N]{のうちの}
= numc:::NUMBER: {1人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {1羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {1匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {1本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {1台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {1冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {1枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {1着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {1軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {1か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {1社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {1件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {1回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {1杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {1個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {1色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {1人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {1羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {1匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {1本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {1台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {1冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {1枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {1着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {1軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {1か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {1社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {1件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {1回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {1杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {1個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {1色} [P(of)N<-COLOR>]{のうちの}
two
(n)
= numc:::NUMBER: {2}
= numc:::NUMBER: {2} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {2つ} [=A]{の} [-N]
= numc:::NUMBER: {2つ} [P(of)N]{のうちの}
= numc:::NUMBER: {2人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {2羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {2匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {2本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {2台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {2冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {2枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {2着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {2軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {2か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {2社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {2件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {2回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {2杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {2個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {2色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {2人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {2羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {2匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {2本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {2台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {2冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {2枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {2着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {2軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {2か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {2社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {2件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {2回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {2杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {2個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {2色} [P(of)N<-COLOR>]{のうちの}
three
(n)
= numc:::NUMBER: {3}
= numc:::NUMBER: {3} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {3つ} [=A]{の} [-N]
= numc:::NUMBER: {3つ} [P(of)N]{のうちの}
= numc:::NUMBER: {3人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {3羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {3匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {3本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {3台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {3冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {3枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {3着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {3軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {3か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {3社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {3件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {3回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {3杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {3個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {3色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {3人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {3羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {3匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {3本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {3台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {3冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {3枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {3着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {3軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {3か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {3社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {3件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {3回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {3杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {3個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {3色} [P(of)N<-COLOR>]{のうちの}
four
(n)
= numc:::NUMBER: {4}
= numc:::NUMBER: {4} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {4つ} [=A]{の} [-N]
= numc:::NUMBER: {4つ} [P(of)N]{のうちの}
= numc:::NUMBER: {4人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {4羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {4匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {4本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {4台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {4冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {4枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {4着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {4軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {4か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {4社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {4件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {4回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {4杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {4個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {4色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {4人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {4羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {4匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {4本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {4台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {4冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {4枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {4着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {4軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {4か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {4社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {4件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {4回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {4杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {4個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {4色} [P(of)N<-COLOR>]{のうちの}
five
(n)
= numc:::NUMBER: {5}
= numc:::NUMBER: {5} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {5つ} [=A]{の} [-N]
= numc:::NUMBER: {5つ} [P(of)N]{のうちの}
= numc:::NUMBER: {5人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {5羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {5匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {5本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {5台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {5冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {5枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {5着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {5軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {5か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {5社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {5件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {5回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {5杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {5個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {5色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {5人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {5羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {5匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {5本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {5台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {5冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {5枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {5着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {5軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {5か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {5社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {5件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {5回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {5杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {5個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {5色} [P(of)N<-COLOR>]{のうちの}
six
(n)
= numc:::NUMBER: {6}
= numc:::NUMBER: {6} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {6つ} [=A]{の} [-N]
= numc:::NUMBER: {6つ} [P(of)N]{のうちの}
= numc:::NUMBER: {6人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {6羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {6匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {6本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {6台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {6冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {6枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {6着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {6軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {6か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {6社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {6件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {6回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {6杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {6個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {6色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {6人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {6羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {6匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {6本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {6台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {6冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {6枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {6着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {6軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {6か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {6社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {6件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {6回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {6杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {6個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {6色} [P(of)N<-COLOR>]{のうちの}
seven
(n)
= numc:::NUMBER: {7}
= numc:::NUMBER: {7} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {7つ} [=A]{の} [-N]
= numc:::NUMBER: {7つ} [P(of)N]{のうちの}
= numc:::NUMBER: {7人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {7羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {7匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {7本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {7台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {7冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {7枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {7着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {7軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {7か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {7社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {7件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {7回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {7杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {7個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {7色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {7人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {7羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {7匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {7本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {7台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {7冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {7枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {7着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {7軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {7か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {7社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {7件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {7回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {7杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {7個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {7色} [P(of)N<-COLOR>]{のうちの}
eight
(n)
= numc:::NUMBER: {8}
= numc:::NUMBER: {8} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {8つ} [=A]{の} [-N]
= numc:::NUMBER: {8つ} [P(of)N]{のうちの}
= numc:::NUMBER: {8人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {8羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {8匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {8本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {8台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {8冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {8枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {8着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {8軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {8か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {8社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {8件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {8回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {8杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {8個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {8色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {8人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {8羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {8匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {8本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {8台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {8冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {8枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {8着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {8軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {8か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {8社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {8件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {8回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {8杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {8個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {8色} [P(of)N<-COLOR>]{のうちの}
nine
(n)
= numc:::NUMBER: {9}
= numc:::NUMBER: {9} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {9つ} [=A]{の} [-N]
= numc:::NUMBER: {9つ} [P(of)N]{のうちの}
= numc:::NUMBER: {9人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {9羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {9匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {9本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {9台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {9冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {9枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {9着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {9軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {9か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {9社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {9件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {9回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {9杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {9個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {9色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {9人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {9羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {9匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {9本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {9台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {9冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {9枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {9着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {9軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {9か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {9社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {9件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {9回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {9杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {9個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {9色} [P(of)N<-COLOR>]{のうちの}
ten
(n)
= numc:::NUMBER: {10}
= numc:::NUMBER: {10} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {10} [=A]{の} [-N]
= numc:::NUMBER: {10} [P(of)N]{のうちの}
= numc:::NUMBER: {10人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {10羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {10匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {10本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {10台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {10冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {10枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {10着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {10軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {10か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {10社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {10件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {10回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {10杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {10個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {10色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {10人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {10羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {10匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {10本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {10台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {10冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {10枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {10着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {10軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {10か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {10社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {10件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {10回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {10杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {10個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {10色} [P(of)N<-COLOR>]{のうちの}
eleven
(n)
= numc:::NUMBER: {11}
= numc:::NUMBER: {11} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {11} [=A]{の} [-N]
= numc:::NUMBER: {11} [P(of)N]{のうちの}
= numc:::NUMBER: {11人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {11羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {11匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {11本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {11台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {11冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {11枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {11着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {11軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {11か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {11社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {11件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {11回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {11杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {11個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {11色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {11人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {11羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {11匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {11本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {11台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {11冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {11枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {11着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {11軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {11か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {11社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {11件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {11回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {11杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {11個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {11色} [P(of)N<-COLOR>]{のうちの}
twelve
(n)
= numc:::NUMBER: {12}
= numc:::NUMBER: {12} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {12} [=A]{の} [-N]
= numc:::NUMBER: {12} [P(of)N]{のうちの}
= numc:::NUMBER: {12人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {12羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {12匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {12本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {12台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {12冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {12枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {12着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {12軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {12か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {12社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {12件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {12回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {12杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {12個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {12色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {12人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {12羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {12匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {12本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {12台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {12冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {12枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {12着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {12軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {12か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {12社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {12件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {12回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {12杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {12個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {12色} [P(of)N<-COLOR>]{のうちの}
thirteen
(n)
= numc:::NUMBER: {13}
= numc:::NUMBER: {13} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {13} [=A]{の} [-N]
= numc:::NUMBER: {13} [P(of)N]{のうちの}
= numc:::NUMBER: {13人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {13羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {13匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {13本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {13台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {13冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {13枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {13着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {13軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {13か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {13社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {13件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {13回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {13杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {13個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {13色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {13人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {13羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {13匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {13本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {13台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {13冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {13枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {13着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {13軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {13か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {13社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {13件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {13回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {13杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {13個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {13色} [P(of)N<-COLOR>]{のうちの}
fourteen
(n)
= numc:::NUMBER: {14}
= numc:::NUMBER: {14} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {14} [=A]{の} [-N]
= numc:::NUMBER: {14} [P(of)N]{のうちの}
= numc:::NUMBER: {14人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {14羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {14匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {14本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {14台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {14冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {14枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {14着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {14軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {14か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {14社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {14件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {14回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {14杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {14個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {14色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {14人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {14羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {14匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {14本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {14台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {14冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {14枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {14着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {14軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {14か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {14社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {14件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {14回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {14杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {14個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {14色} [P(of)N<-COLOR>]{のうちの}
fifteen
(n)
= numc:::NUMBER: {15}
= numc:::NUMBER: {15} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {15} [=A]{の} [-N]
= numc:::NUMBER: {15} [P(of)N]{のうちの}
= numc:::NUMBER: {15人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {15羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {15匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {15本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {15台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {15冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {15枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {15着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {15軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {15か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {15社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {15件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {15回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {15杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {15個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {15色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {15人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {15羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {15匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {15本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {15台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {15冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {15枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {15着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {15軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {15か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {15社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {15件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {15回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {15杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {15個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {15色} [P(of)N<-COLOR>]{のうちの}
sixteen
(n)
= numc:::NUMBER: {16}
= numc:::NUMBER: {16} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {16} [=A]{の} [-N]
= numc:::NUMBER: {16} [P(of)N]{のうちの}
= numc:::NUMBER: {16人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {16羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {16匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {16本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {16台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {16冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {16枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {16着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {16軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {16か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {16社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {16件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {16回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {16杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {16個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {16色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {16人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {16羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {16匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {16本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {16台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {16冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {16枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {16着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {16軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {16か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {16社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {16件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {16回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {16杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {16個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {16色} [P(of)N<-COLOR>]{のうちの}
seventeen
(n)
= numc:::NUMBER: {17}
= numc:::NUMBER: {17} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {17} [=A]{の} [-N]
= numc:::NUMBER: {17} [P(of)N]{のうちの}
= numc:::NUMBER: {17人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {17羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {17匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {17本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {17台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {17冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {17枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {17着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {17軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {17か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {17社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {17件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {17回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {17杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {17個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {17色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {17人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {17羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {17匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {17本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {17台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {17冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {17枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {17着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {17軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {17か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {17社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {17件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {17回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {17杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {17個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {17色} [P(of)N<-COLOR>]{のうちの}
eighteen
(n)
= numc:::NUMBER: {18}
= numc:::NUMBER: {18} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {18} [=A]{の} [-N]
= numc:::NUMBER: {18} [P(of)N]{のうちの}
= numc:::NUMBER: {18人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {18羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {18匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {18本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {18台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {18冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {18枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {18着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {18軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {18か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {18社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {18件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {18回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {18杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {18個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {18色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {18人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {18羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {18匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {18本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {18台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {18冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {18枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {18着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {18軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {18か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {18社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {18件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {18回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {18杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {18個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {18色} [P(of)N<-COLOR>]{のうちの}
nineteen
(n)
= numc:::NUMBER: {19}
= numc:::NUMBER: {19} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {19} [=A]{の} [-N]
= numc:::NUMBER: {19} [P(of)N]{のうちの}
= numc:::NUMBER: {19人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {19羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {19匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {19本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {19台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {19冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {19枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {19着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {19軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {19か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {19社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {19件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {19回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {19杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {19個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {19色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {19人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {19羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {19匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {19本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {19台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {19冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {19枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {19着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {19軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {19か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {19社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {19件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {19回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {19杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {19個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {19色} [P(of)N<-COLOR>]{のうちの}
twenty
(n)
= numc:::NUMBER: {20}
= numc:::NUMBER: {20} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {20} [=A]{の} [-N]
= numc:::NUMBER: {20} [P(of)N]{のうちの}
= numc:::NUMBER: {20人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {20羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {20匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {20本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {20台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {20冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {20枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {20着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {20軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {20か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {20社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {20件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {20回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {20杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {20個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {20色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {20人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {20羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {20匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {20本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {20台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {20冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {20枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {20着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {20軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {20か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {20社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {20件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {20回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {20杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {20個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {20色} [P(of)N<-COLOR>]{のうちの}
thirty
(n)
= numc:::NUMBER: {30}
= numc:::NUMBER: {30} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {30} [=A]{の} [-N]
= numc:::NUMBER: {30} [P(of)N]{のうちの}
= numc:::NUMBER: {30人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {30羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {30匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {30本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {30台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {30冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {30枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {30着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {30軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {30か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {30社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {30件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {30回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {30杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {30個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {30色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {30人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {30羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {30匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {30本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {30台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {30冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {30枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {30着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {30軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {30か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {30社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {30件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {30回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {30杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {30個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {30色} [P(of)N<-COLOR>]{のうちの}
forty
(n)
= numc:::NUMBER: {40}
= numc:::NUMBER: {40} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {40} [=A]{の} [-N]
= numc:::NUMBER: {40} [P(of)N]{のうちの}
= numc:::NUMBER: {40人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {40羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {40匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {40本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {40台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {40冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {40枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {40着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {40軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {40か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {40社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {40件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {40回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {40杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {40個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {40色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {40人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {40羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {40匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {40本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {40台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {40冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {40枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {40着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {40軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {40か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {40社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {40件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {40回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {40杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {40個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {40色} [P(of)N<-COLOR>]{のうちの}
fifty
(n)
= numc:::NUMBER: {50}
= numc:::NUMBER: {50} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {50} [=A]{の} [-N]
= numc:::NUMBER: {50} [P(of)N]{のうちの}
= numc:::NUMBER: {50人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {50羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {50匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {50本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {50台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {50冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {50枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {50着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {50軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {50か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {50社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {50件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {50回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {50杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {50個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {50色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {50人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {50羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {50匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {50本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {50台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {50冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {50枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {50着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {50軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {50か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {50社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {50件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {50回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {50杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {50個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {50色} [P(of)N<-COLOR>]{のうちの}
sixty
(n)
= numc:::NUMBER: {60}
= numc:::NUMBER: {60} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {60} [=A]{の} [-N]
= numc:::NUMBER: {60} [P(of)N]{のうちの}
= numc:::NUMBER: {60人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {60羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {60匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {60本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {60台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {60冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {60枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {60着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {60軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {60か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {60社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {60件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {60回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {60杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {60個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {60色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {60人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {60羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {60匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {60本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {60台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {60冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {60枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {60着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {60軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {60か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {60社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {60件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {60回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {60杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {60個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {60色} [P(of)N<-COLOR>]{のうちの}
seventy
(n)
= numc:::NUMBER: {70}
= numc:::NUMBER: {70} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {70} [=A]{の} [-N]
= numc:::NUMBER: {70} [P(of)N]{のうちの}
= numc:::NUMBER: {70人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {70羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {70匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {70本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {70台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {70冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {70枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {70着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {70軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {70か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {70社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {70件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {70回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {70杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {70個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {70色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {70人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {70羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {70匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {70本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {70台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {70冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {70枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {70着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {70軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {70か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {70社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {70件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {70回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {70杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {70個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {70色} [P(of)N<-COLOR>]{のうちの}
eighty
(n)
= numc:::NUMBER: {80}
= numc:::NUMBER: {80} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {80} [=A]{の} [-N]
= numc:::NUMBER: {80} [P(of)N]{のうちの}
= numc:::NUMBER: {80人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {80羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {80匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {80本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {80台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {80冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {80枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {80着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {80軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {80か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {80社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {80件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {80回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {80杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {80個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {80色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {80人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {80羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {80匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {80本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {80台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {80冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {80枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {80着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {80軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {80か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {80社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {80件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {80回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {80杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {80個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {80色} [P(of)N<-COLOR>]{のうちの}
ninety
(n)
= numc:::NUMBER: {90}
= numc:::NUMBER: {90} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {90} [=A]{の} [-N]
= numc:::NUMBER: {90} [P(of)N]{のうちの}
= numc:::NUMBER: {90人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {90羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {90匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {90本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {90台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {90冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {90枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {90着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {90軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {90か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {90社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {90件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {90回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {90杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {90個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {90色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {90人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {90羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {90匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {90本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {90台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {90冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {90枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {90着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {90軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {90か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {90社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {90件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {90回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {90杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {90個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {90色} [P(of)N<-COLOR>]{のうちの}
hundred
(n,0)
= numc:::NUMBER: {100}
= numc:::NUMBER: {100} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {100} [=A]{の} [-N]
= numc:::NUMBER: {100} [P(of)N]{のうちの}
= numc:::NUMBER: {100人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {100羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {100匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {100本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {100台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {100冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {100枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {100着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {100軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {100か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {100社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {100件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {100回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {100杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {100個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {100色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {100人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {100羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {100匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {100本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {100台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {100冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {100枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {100着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {100軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {100か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {100社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {100件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {100回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {100杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {100個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {100色} [P(of)N<-COLOR>]{のうちの}
thousand
(n,0)
= numc:::NUMBER: {1000}
= numc:::NUMBER: {1000} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {1000} [=A]{の} [-N]
= numc:::NUMBER: {1000} [P(of)N]{のうちの}
= numc:::NUMBER: {1000人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {1000羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {1000匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {1000本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {1000台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {1000冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {1000枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {1000着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {1000軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {1000か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {1000社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {1000件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {1000回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {1000杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {1000個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {1000色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {1000人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {1000羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {1000匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {1000本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {1000台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {1000冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {1000枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {1000着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {1000軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {1000か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {1000社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {1000件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {1000回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {1000杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {1000個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {1000色} [P(of)N<-COLOR>]{のうちの}
million
(n,0)
= numc:::NUMBER: {100万}
= numc:::NUMBER: {100万} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {100万} [=A]{の} [-N]
= numc:::NUMBER: {100万} [P(of)N]{のうちの}
= numc:::NUMBER: {100万人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {100万羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {100万匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {100万本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {100万台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {100万冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {100万枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {100万着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {100万軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {100万か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {100万社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {100万件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {100万回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {100万杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {100万個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {100万色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {100万人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {100万羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {100万匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {100万本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {100万台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {100万冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {100万枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {100万着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {100万軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {100万か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {100万社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {100万件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {100万回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {100万杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {100万個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {100万色} [P(of)N<-COLOR>]{のうちの}
billion
(n,0)
= numc:::NUMBER: {10億}
= numc:::NUMBER: {10億} [-N<UNIT,NUMBER>]
= numc:::NUMBER: {10億} [=A]{の} [-N]
= numc:::NUMBER: {10億} [P(of)N]{のうちの}
= numc:::NUMBER: {10億人} [=A]{の} [-N<-HUMAN>]
= numc:::NUMBER: {10億羽} [=A]{の} [-N<-BIRD>]
= numc:::NUMBER: {10億匹} [=A]{の} [-N<-ANIMAL>]
= numc:::NUMBER: {10億本} [=A]{の} [-N<-PLANT,TOOL>]
= numc:::NUMBER: {10億台} [=A]{の} [-N<-MACHINE,VEHICLE,COMPUTER>]
= numc:::NUMBER: {10億冊} [=A]{の} [-N<-BOOK>]
= numc:::NUMBER: {10億枚} [=A]{の} [-N<-PICTURE>]
= numc:::NUMBER: {10億着} [=A]{の} [-N<-CLOTHING>]
= numc:::NUMBER: {10億軒} [=A]{の} [-N<-BUILDING>]
= numc:::NUMBER: {10億か国} [=A]{の} [-N<-NATION>]
= numc:::NUMBER: {10億社} [=A]{の} [-N<-ORGANIZATION>]
= numc:::NUMBER: {10億件} [=A]{の} [-N<-EVENT>]
= numc:::NUMBER: {10億回} [=A]{の} [-N<-ACTION,PLAY>]
= numc:::NUMBER: {10億杯} [=A]{の} [-N<-DRINK>]
= numc:::NUMBER: {10億個} [=A]{の} [-N<-FOOD,THING>]
= numc:::NUMBER: {10億色} [=A]{の} [-N<-COLOR>]
= numc:::NUMBER: {10億人} [P(of)N<-HUMAN>]{のうちの}
= numc:::NUMBER: {10億羽} [P(of)N<-BIRD>]{のうちの}
= numc:::NUMBER: {10億匹} [P(of)N<-ANIMAL>]{のうちの}
= numc:::NUMBER: {10億本} [P(of)N<-PLANT,TOOL>]{のうちの}
= numc:::NUMBER: {10億台} [P(of)N<-MACHINE,VEHICLE,COMPUTER>]{のうちの}
= numc:::NUMBER: {10億冊} [P(of)N<-BOOK>]{のうちの}
= numc:::NUMBER: {10億枚} [P(of)N<-PICTURE>]{のうちの}
= numc:::NUMBER: {10億着} [P(of)N<-CLOTHING>]{のうちの}
= numc:::NUMBER: {10億軒} [P(of)N<-BUILDING>]{のうちの}
= numc:::NUMBER: {10億か国} [P(of)N<-NATION>]{のうちの}
= numc:::NUMBER: {10億社} [P(of)N<-ORGANIZATION>]{のうちの}
= numc:::NUMBER: {10億件} [P(of)N<-EVENT>]{のうちの}
= numc:::NUMBER: {10億回} [P(of)N<-ACTION,PLAY>]{のうちの}
= numc:::NUMBER: {10億杯} [P(of)N<-DRINK>]{のうちの}
= numc:::NUMBER: {10億個} [P(of)N<-FOOD,THING>]{のうちの}
= numc:::NUMBER: {10億色} [P(of)N<-COLOR>]{のうちの}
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
=@nous:::PERIOD: {秒}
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
next
(a)
= adj::::O{次の}
(adv)
= av1:::: {次に}
