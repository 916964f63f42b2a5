# Proper names that a text writes with a capital: people's first and family
# names, countries, cities, regions, mountains and waters, with the Japanese a
# translator writes for them (katakana for names from English, kanji for
# Japanese ones and for places that Japanese writes in kanji). A capitalised
# word found here reads as the name (Tom トム, not tom 雄猫). Names that are
# also common words at the start of a sentence (Will, May, Rose, Mark, Bill)
# are left out. Format: docs/engine-data.md ("System dictionary").

# First names, men's.
John
(n)
= nams:::HUMAN: {ジョン}
James
(n)
= nams:::HUMAN: {ジェームズ}
Robert
(n)
= nams:::HUMAN: {ロバート}
Michael
(n)
= nams:::HUMAN: {マイケル}
William
(n)
= nams:::HUMAN: {ウィリアム}
David
(n)
= nams:::HUMAN: {デビッド}
Richard
(n)
= nams:::HUMAN: {リチャード}
Joseph
(n)
= nams:::HUMAN: {ジョセフ}
Thomas
(n)
= nams:::HUMAN: {トーマス}
Charles
(n)
= nams:::HUMAN: {チャールズ}
Christopher
(n)
= nams:::HUMAN: {クリストファー}
Daniel
(n)
= nams:::HUMAN: {ダニエル}
Matthew
(n)
= nams:::HUMAN: {マシュー}
Anthony
(n)
= nams:::HUMAN: {アンソニー}
Paul
(n)
= nams:::HUMAN: {ポール}
Steven
(n)
= nams:::HUMAN: {スティーブン}
Stephen
(n)
= nams:::HUMAN: {スティーブン}
Andrew
(n)
= nams:::HUMAN: {アンドリュー}
Kenneth
(n)
= nams:::HUMAN: {ケネス}
George
(n)
= nams:::HUMAN: {ジョージ}
Edward
(n)
= nams:::HUMAN: {エドワード}
Brian
(n)
= nams:::HUMAN: {ブライアン}
Kevin
(n)
= nams:::HUMAN: {ケビン}
Jason
(n)
= nams:::HUMAN: {ジェイソン}
Ryan
(n)
= nams:::HUMAN: {ライアン}
Eric
(n)
= nams:::HUMAN: {エリック}
Peter
(n)
= nams:::HUMAN: {ピーター}
Henry
(n)
= nams:::HUMAN: {ヘンリー}
Tom
(n)
= nams:::HUMAN: {トム}
Jim
(n)
= nams:::HUMAN: {ジム}
Mike
(n)
= nams:::HUMAN: {マイク}
Ben
(n)
= nams:::HUMAN: {ベン}
Sam
(n)
= nams:::HUMAN: {サム}
Fred
(n)
= nams:::HUMAN: {フレッド}
Harry
(n)
= nams:::HUMAN: {ハリー}
Alex
(n)
= nams:::HUMAN: {アレックス}
Nick
(n)
= nams:::HUMAN: {ニック}
Tim
(n)
= nams:::HUMAN: {ティム}
Ted
(n)
= nams:::HUMAN: {テッド}
Tony
(n)
= nams:::HUMAN: {トニー}
Steve
(n)
= nams:::HUMAN: {スティーブ}
Dan
(n)
= nams:::HUMAN: {ダン}
Ken
(n)
= nams:::HUMAN: {ケン}
Jimmy
(n)
= nams:::HUMAN: {ジミー}
Johnny
(n)
= nams:::HUMAN: {ジョニー}
Arthur
(n)
= nams:::HUMAN: {アーサー}
Albert
(n)
= nams:::HUMAN: {アルバート}
Walter
(n)
= nams:::HUMAN: {ウォルター}
Roger
(n)
= nams:::HUMAN: {ロジャー}
Simon
(n)
= nams:::HUMAN: {サイモン}
Oliver
(n)
= nams:::HUMAN: {オリバー}
Jacob
(n)
= nams:::HUMAN: {ジェイコブ}
Jake
(n)
= nams:::HUMAN: {ジェイク}
Luke
(n)
= nams:::HUMAN: {ルーク}
Philip
(n)
= nams:::HUMAN: {フィリップ}
Eddie
(n)
= nams:::HUMAN: {エディー}
Jeff
(n)
= nams:::HUMAN: {ジェフ}
Larry
(n)
= nams:::HUMAN: {ラリー}
Frank
(n)
= nams:::HUMAN: {フランク}
Taro
(n)
= nams:::HUMAN: {太郎}
Ichiro
(n)
= nams:::HUMAN: {一郎}
Jiro
(n)
= nams:::HUMAN: {次郎}

# First names, women's.
Mary
(n)
= nams:::HUMAN: {メアリー}
Patricia
(n)
= nams:::HUMAN: {パトリシア}
Jennifer
(n)
= nams:::HUMAN: {ジェニファー}
Linda
(n)
= nams:::HUMAN: {リンダ}
Elizabeth
(n)
= nams:::HUMAN: {エリザベス}
Barbara
(n)
= nams:::HUMAN: {バーバラ}
Susan
(n)
= nams:::HUMAN: {スーザン}
Jessica
(n)
= nams:::HUMAN: {ジェシカ}
Sarah
(n)
= nams:::HUMAN: {サラ}
Karen
(n)
= nams:::HUMAN: {カレン}
Nancy
(n)
= nams:::HUMAN: {ナンシー}
Lisa
(n)
= nams:::HUMAN: {リサ}
Betty
(n)
= nams:::HUMAN: {ベティー}
Margaret
(n)
= nams:::HUMAN: {マーガレット}
Sandra
(n)
= nams:::HUMAN: {サンドラ}
Emily
(n)
= nams:::HUMAN: {エミリー}
Emma
(n)
= nams:::HUMAN: {エマ}
Anna
(n)
= nams:::HUMAN: {アンナ}
Ann
(n)
= nams:::HUMAN: {アン}
Anne
(n)
= nams:::HUMAN: {アン}
Alice
(n)
= nams:::HUMAN: {アリス}
Helen
(n)
= nams:::HUMAN: {ヘレン}
Jane
(n)
= nams:::HUMAN: {ジェーン}
Kate
(n)
= nams:::HUMAN: {ケイト}
Lucy
(n)
= nams:::HUMAN: {ルーシー}
Laura
(n)
= nams:::HUMAN: {ローラ}
Rachel
(n)
= nams:::HUMAN: {レイチェル}
Julia
(n)
= nams:::HUMAN: {ジュリア}
Judy
(n)
= nams:::HUMAN: {ジュディー}
Amy
(n)
= nams:::HUMAN: {エイミー}
Sophie
(n)
= nams:::HUMAN: {ソフィー}
Olivia
(n)
= nams:::HUMAN: {オリビア}
Catherine
(n)
= nams:::HUMAN: {キャサリン}
Diana
(n)
= nams:::HUMAN: {ダイアナ}
Maria
(n)
= nams:::HUMAN: {マリア}
Nicole
(n)
= nams:::HUMAN: {ニコール}
Michelle
(n)
= nams:::HUMAN: {ミシェル}
Jenny
(n)
= nams:::HUMAN: {ジェニー}
Meg
(n)
= nams:::HUMAN: {メグ}
Beth
(n)
= nams:::HUMAN: {ベス}
Ellen
(n)
= nams:::HUMAN: {エレン}
Nora
(n)
= nams:::HUMAN: {ノーラ}
Clara
(n)
= nams:::HUMAN: {クララ}
Wendy
(n)
= nams:::HUMAN: {ウェンディー}
Tina
(n)
= nams:::HUMAN: {ティナ}
Hanako
(n)
= nams:::HUMAN: {花子}
Yuki
(n)
= nams:::HUMAN: {ユキ}

# Family names.
Smith
(n)
= nams:::HUMAN: {スミス}
Johnson
(n)
= nams:::HUMAN: {ジョンソン}
Williams
(n)
= nams:::HUMAN: {ウィリアムズ}
Jones
(n)
= nams:::HUMAN: {ジョーンズ}
Brown
(n)
= nams:::HUMAN: {ブラウン}
Davis
(n)
= nams:::HUMAN: {デービス}
Miller
(n)
= nams:::HUMAN: {ミラー}
Wilson
(n)
= nams:::HUMAN: {ウィルソン}
Moore
(n)
= nams:::HUMAN: {ムーア}
Taylor
(n)
= nams:::HUMAN: {テイラー}
Anderson
(n)
= nams:::HUMAN: {アンダーソン}
Jackson
(n)
= nams:::HUMAN: {ジャクソン}
Harris
(n)
= nams:::HUMAN: {ハリス}
Martin
(n)
= nams:::HUMAN: {マーティン}
Thompson
(n)
= nams:::HUMAN: {トンプソン}
Garcia
(n)
= nams:::HUMAN: {ガルシア}
Robinson
(n)
= nams:::HUMAN: {ロビンソン}
Clark
(n)
= nams:::HUMAN: {クラーク}
Lewis
(n)
= nams:::HUMAN: {ルイス}
Lee
(n)
= nams:::HUMAN: {リー}
Walker
(n)
= nams:::HUMAN: {ウォーカー}
Allen
(n)
= nams:::HUMAN: {アレン}
Scott
(n)
= nams:::HUMAN: {スコット}
Adams
(n)
= nams:::HUMAN: {アダムズ}
Nelson
(n)
= nams:::HUMAN: {ネルソン}
Campbell
(n)
= nams:::HUMAN: {キャンベル}
Mitchell
(n)
= nams:::HUMAN: {ミッチェル}
Roberts
(n)
= nams:::HUMAN: {ロバーツ}
Carter
(n)
= nams:::HUMAN: {カーター}
Phillips
(n)
= nams:::HUMAN: {フィリップス}
Evans
(n)
= nams:::HUMAN: {エバンズ}
Turner
(n)
= nams:::HUMAN: {ターナー}
Parker
(n)
= nams:::HUMAN: {パーカー}
Collins
(n)
= nams:::HUMAN: {コリンズ}
Edwards
(n)
= nams:::HUMAN: {エドワーズ}
Stewart
(n)
= nams:::HUMAN: {スチュワート}
Morris
(n)
= nams:::HUMAN: {モリス}
Murphy
(n)
= nams:::HUMAN: {マーフィー}
Rogers
(n)
= nams:::HUMAN: {ロジャーズ}
Morgan
(n)
= nams:::HUMAN: {モーガン}
Cooper
(n)
= nams:::HUMAN: {クーパー}
Bailey
(n)
= nams:::HUMAN: {ベイリー}
Howard
(n)
= nams:::HUMAN: {ハワード}
Richardson
(n)
= nams:::HUMAN: {リチャードソン}
Watson
(n)
= nams:::HUMAN: {ワトソン}
Bennett
(n)
= nams:::HUMAN: {ベネット}
Hughes
(n)
= nams:::HUMAN: {ヒューズ}
Foster
(n)
= nams:::HUMAN: {フォスター}
Russell
(n)
= nams:::HUMAN: {ラッセル}
Sullivan
(n)
= nams:::HUMAN: {サリバン}
Kennedy
(n)
= nams:::HUMAN: {ケネディ}
Lincoln
(n)
= nams:::HUMAN: {リンカーン}
Newton
(n)
= nams:::HUMAN: {ニュートン}
Darwin
(n)
= nams:::HUMAN: {ダーウィン}
Shakespeare
(n)
= nams:::HUMAN: {シェークスピア}
Einstein
(n)
= nams:::HUMAN: {アインシュタイン}
Tanaka
(n)
= nams:::HUMAN: {田中}
Suzuki
(n)
= nams:::HUMAN: {鈴木}
Sato
(n)
= nams:::HUMAN: {佐藤}
Yamada
(n)
= nams:::HUMAN: {山田}
Takahashi
(n)
= nams:::HUMAN: {高橋}
Watanabe
(n)
= nams:::HUMAN: {渡辺}
Ito
(n)
= nams:::HUMAN: {伊藤}
Nakamura
(n)
= nams:::HUMAN: {中村}
Kobayashi
(n)
= nams:::HUMAN: {小林}
Kato
(n)
= nams:::HUMAN: {加藤}
Yamamoto
(n)
= nams:::HUMAN: {山本}
Yoshida
(n)
= nams:::HUMAN: {吉田}
Sasaki
(n)
= nams:::HUMAN: {佐々木}
Matsumoto
(n)
= nams:::HUMAN: {松本}
Inoue
(n)
= nams:::HUMAN: {井上}
Kimura
(n)
= nams:::HUMAN: {木村}
Hayashi
(n)
= nams:::HUMAN: {林}
Saito
(n)
= nams:::HUMAN: {斎藤}

# Countries.
Japan
(n)
= nams:::NATION: {日本}
China
(n)
= nams:::NATION: {中国}
Korea
(n)
= nams:::NATION: {韓国}
India
(n)
= nams:::NATION: {インド}
France
(n)
= nams:::NATION: {フランス}
Germany
(n)
= nams:::NATION: {ドイツ}
Italy
(n)
= nams:::NATION: {イタリア}
Spain
(n)
= nams:::NATION: {スペイン}
Russia
(n)
= nams:::NATION: {ロシア}
Canada
(n)
= nams:::NATION: {カナダ}
Mexico
(n)
= nams:::NATION: {メキシコ}
Brazil
(n)
= nams:::NATION: {ブラジル}
Australia
(n)
= nams:::NATION: {オーストラリア}
Britain
(n)
= nams:::NATION: {イギリス}
Egypt
(n)
= nams:::NATION: {エジプト}
Greece
(n)
= nams:::NATION: {ギリシャ}
Ireland
(n)
= nams:::NATION: {アイルランド}
Scotland
(n)
= nams:::NATION: {スコットランド}
Netherlands
(n)
= nams:::NATION: {オランダ}
Holland
(n)
= nams:::NATION: {オランダ}
Sweden
(n)
= nams:::NATION: {スウェーデン}
Norway
(n)
= nams:::NATION: {ノルウェー}
Switzerland
(n)
= nams:::NATION: {スイス}
Austria
(n)
= nams:::NATION: {オーストリア}
Poland
(n)
= nams:::NATION: {ポーランド}
Turkey
(n)
= nams:::NATION: {トルコ}
Thailand
(n)
= nams:::NATION: {タイ}
Vietnam
(n)
= nams:::NATION: {ベトナム}
Singapore
(n)
= nams:::NATION: {シンガポール}
Argentina
(n)
= nams:::NATION: {アルゼンチン}
Portugal
(n)
= nams:::NATION: {ポルトガル}
Belgium
(n)
= nams:::NATION: {ベルギー}
Denmark
(n)
= nams:::NATION: {デンマーク}
Finland
(n)
= nams:::NATION: {フィンランド}
Israel
(n)
= nams:::NATION: {イスラエル}
Iran
(n)
= nams:::NATION: {イラン}
Iraq
(n)
= nams:::NATION: {イラク}
Kenya
(n)
= nams:::NATION: {ケニア}
New Zealand
(n)
= nams:::NATION: {ニュージーランド}
United States
(n)
= nams:::NATION: {米国}
United Kingdom
(n)
= nams:::NATION: {英国}

# Cities.
Tokyo
(n)
= nams:::CITY: {東京}
Osaka
(n)
= nams:::CITY: {大阪}
Kyoto
(n)
= nams:::CITY: {京都}
Yokohama
(n)
= nams:::CITY: {横浜}
Nagoya
(n)
= nams:::CITY: {名古屋}
Kobe
(n)
= nams:::CITY: {神戸}
Sapporo
(n)
= nams:::CITY: {札幌}
Fukuoka
(n)
= nams:::CITY: {福岡}
Hiroshima
(n)
= nams:::CITY: {広島}
Nara
(n)
= nams:::CITY: {奈良}
Beijing
(n)
= nams:::CITY: {北京}
Shanghai
(n)
= nams:::CITY: {上海}
Seoul
(n)
= nams:::CITY: {ソウル}
Bangkok
(n)
= nams:::CITY: {バンコク}
Sydney
(n)
= nams:::CITY: {シドニー}
Berlin
(n)
= nams:::CITY: {ベルリン}
Rome
(n)
= nams:::CITY: {ローマ}
Madrid
(n)
= nams:::CITY: {マドリード}
Moscow
(n)
= nams:::CITY: {モスクワ}
Vienna
(n)
= nams:::CITY: {ウィーン}
Amsterdam
(n)
= nams:::CITY: {アムステルダム}
Venice
(n)
= nams:::CITY: {ベネチア}
Athens
(n)
= nams:::CITY: {アテネ}
Toronto
(n)
= nams:::CITY: {トロント}
Vancouver
(n)
= nams:::CITY: {バンクーバー}
Manchester
(n)
= nams:::CITY: {マンチェスター}
Oxford
(n)
= nams:::CITY: {オックスフォード}
Cambridge
(n)
= nams:::CITY: {ケンブリッジ}
Edinburgh
(n)
= nams:::CITY: {エディンバラ}
Liverpool
(n)
= nams:::CITY: {リバプール}
Seattle
(n)
= nams:::CITY: {シアトル}
Miami
(n)
= nams:::CITY: {マイアミ}
Houston
(n)
= nams:::CITY: {ヒューストン}
Detroit
(n)
= nams:::CITY: {デトロイト}
Philadelphia
(n)
= nams:::CITY: {フィラデルフィア}
Atlanta
(n)
= nams:::CITY: {アトランタ}
Denver
(n)
= nams:::CITY: {デンバー}
New York
(n)
= nams:::CITY: {ニューヨーク}
Los Angeles
(n)
= nams:::CITY: {ロサンゼルス}
San Francisco
(n)
= nams:::CITY: {サンフランシスコ}
Hong Kong
(n)
= nams:::CITY: {香港}
Las Vegas
(n)
= nams:::CITY: {ラスベガス}

# States, regions and continents.
Hokkaido
(n)
= nams:::AREA: {北海道}
Okinawa
(n)
= nams:::AREA: {沖縄}
Kyushu
(n)
= nams:::AREA: {九州}
Florida
(n)
= nams:::AREA: {フロリダ}
Hawaii
(n)
= nams:::AREA: {ハワイ}
Ohio
(n)
= nams:::AREA: {オハイオ}
Oregon
(n)
= nams:::AREA: {オレゴン}
Arizona
(n)
= nams:::AREA: {アリゾナ}
Nevada
(n)
= nams:::AREA: {ネバダ}
Michigan
(n)
= nams:::AREA: {ミシガン}
Asia
(n)
= nams:::AREA: {アジア}
Africa
(n)
= nams:::AREA: {アフリカ}
Antarctica
(n)
= nams:::AREA: {南極大陸}

# Mountains.
Everest
(n)
= nams:::LAND: {エベレスト}
Mount Fuji
(n)
= nams:::LAND: {富士山}

# Rivers and oceans.
Thames
(n)
= nams:::WATERS: {テムズ川}
Nile
(n)
= nams:::WATERS: {ナイル川}
Mississippi
(n)
= nams:::WATERS: {ミシシッピ川}
Pacific
(n)
= nams:::WATERS: {太平洋}
Atlantic
(n)
= nams:::WATERS: {大西洋}

# Languages and peoples: the adjective, then the language and the people.
English
(a)
= adj::::O{英語の}
= adj::::O{イギリスの}
= adj::::O{イギリス人の} [SN<HUMAN>]
(n)
=@nams:::TONGUE: {英語}
=@nous:::CITIZEN: {イギリス人}
Japanese
(a)
= adj::::O{日本の}
= adj::::O{日本人の} [SN<HUMAN>]
(n)
=@nams:::TONGUE: {日本語}
=@nous:::CITIZEN: {日本人}
French
(a)
= adj::::O{フランスの}
= adj::::O{フランス人の} [SN<HUMAN>]
(n)
=@nams:::TONGUE: {フランス語}
=@nous:::CITIZEN: {フランス人}
German
(a)
= adj::::O{ドイツの}
= adj::::O{ドイツ人の} [SN<HUMAN>]
(n)
=@nams:::TONGUE: {ドイツ語}
(n,2)
=@nous:::CITIZEN: {ドイツ人}
Chinese
(a)
= adj::::O{中国の}
= adj::::O{中国人の} [SN<HUMAN>]
(n)
=@nams:::TONGUE: {中国語}
=@nous:::CITIZEN: {中国人}
Spanish
(a)
= adj::::O{スペインの}
= adj::::O{スペイン人の} [SN<HUMAN>]
(n)
=@nams:::TONGUE: {スペイン語}
=@nous:::CITIZEN: {スペイン人}
Italian
(a)
= adj::::O{イタリアの}
= adj::::O{イタリア人の} [SN<HUMAN>]
(n)
=@nams:::TONGUE: {イタリア語}
(n,0)
=@nous:::CITIZEN: {イタリア人}
Korean
(a)
= adj::::O{韓国の}
= adj::::O{韓国人の} [SN<HUMAN>]
(n)
=@nams:::TONGUE: {韓国語}
(n,0)
=@nous:::CITIZEN: {韓国人}
Russian
(a)
= adj::::O{ロシアの}
= adj::::O{ロシア人の} [SN<HUMAN>]
(n)
=@nams:::TONGUE: {ロシア語}
(n,0)
=@nous:::CITIZEN: {ロシア人}
Greek
(a)
= adj::::O{ギリシャの}
= adj::::O{ギリシャ人の} [SN<HUMAN>]
(n)
=@nams:::TONGUE: {ギリシャ語}
(n,0)
=@nous:::CITIZEN: {ギリシャ人}
# More peoples: a country's adjective, the adjective of its people, and
# the people (a Canadian partner: カナダの協力者; the Dutch: オランダ人).
American
(a)
= adj::::O{アメリカの}
= adj::::O{アメリカ人の} [SN<HUMAN>]
(n,0)
=@nous:::CITIZEN: {アメリカ人}
Canadian
(a)
= adj::::O{カナダの}
= adj::::O{カナダ人の} [SN<HUMAN>]
(n,0)
=@nous:::CITIZEN: {カナダ人}
British
(a)
= adj::::O{イギリスの}
= adj::::O{イギリス人の} [SN<HUMAN>]
(n)
=@nous:::CITIZEN: {イギリス人}
Dutch
(a)
= adj::::O{オランダの}
= adj::::O{オランダ人の} [SN<HUMAN>]
(n)
=@nams:::TONGUE: {オランダ語}
=@nous:::CITIZEN: {オランダ人}
African
(a)
= adj::::O{アフリカの}
= adj::::O{アフリカ人の} [SN<HUMAN>]
(n,0)
=@nous:::CITIZEN: {アフリカ人}
Australian
(a)
= adj::::O{オーストラリアの}
= adj::::O{オーストラリア人の} [SN<HUMAN>]
(n,0)
=@nous:::CITIZEN: {オーストラリア人}
Indian
(a)
= adj::::O{インドの}
= adj::::O{インド人の} [SN<HUMAN>]
(n,0)
=@nous:::CITIZEN: {インド人}
Mexican
(a)
= adj::::O{メキシコの}
= adj::::O{メキシコ人の} [SN<HUMAN>]
(n,0)
=@nous:::CITIZEN: {メキシコ人}
Swiss
(a)
= adj::::O{スイスの}
= adj::::O{スイス人の} [SN<HUMAN>]
(n)
=@nous:::CITIZEN: {スイス人}
Swedish
(a)
= adj::::O{スウェーデンの}
= adj::::O{スウェーデン人の} [SN<HUMAN>]
(n)
=@nams:::TONGUE: {スウェーデン語}
=@nous:::CITIZEN: {スウェーデン人}
Irish
(a)
= adj::::O{アイルランドの}
= adj::::O{アイルランド人の} [SN<HUMAN>]
(n)
=@nous:::CITIZEN: {アイルランド人}
Brazilian
(a)
= adj::::O{ブラジルの}
= adj::::O{ブラジル人の} [SN<HUMAN>]
(n,0)
=@nous:::CITIZEN: {ブラジル人}
Egyptian
(a)
= adj::::O{エジプトの}
= adj::::O{エジプト人の} [SN<HUMAN>]
(n,0)
=@nous:::CITIZEN: {エジプト人}
Turkish
(a)
= adj::::O{トルコの}
= adj::::O{トルコ人の} [SN<HUMAN>]
(n)
=@nams:::TONGUE: {トルコ語}
=@nous:::CITIZEN: {トルコ人}
Polish
(a)
= adj::::O{ポーランドの}
= adj::::O{ポーランド人の} [SN<HUMAN>]
(n)
=@nams:::TONGUE: {ポーランド語}
=@nous:::CITIZEN: {ポーランド人}
Portuguese
(a)
= adj::::O{ポルトガルの}
= adj::::O{ポルトガル人の} [SN<HUMAN>]
(n)
=@nams:::TONGUE: {ポルトガル語}
=@nous:::CITIZEN: {ポルトガル人}
Asian
(a)
= adj::::O{アジアの}
= adj::::O{アジア人の} [SN<HUMAN>]
(n,0)
=@nous:::CITIZEN: {アジア人}
Norwegian
(a)
= adj::::O{ノルウェーの}
= adj::::O{ノルウェー人の} [SN<HUMAN>]
(n)
=@nams:::TONGUE: {ノルウェー語}
(n,0)
=@nous:::CITIZEN: {ノルウェー人}
Danish
(a)
= adj::::O{デンマークの}
= adj::::O{デンマーク人の} [SN<HUMAN>]
(n)
=@nams:::TONGUE: {デンマーク語}
=@nous:::CITIZEN: {デンマーク人}
Finnish
(a)
= adj::::O{フィンランドの}
= adj::::O{フィンランド人の} [SN<HUMAN>]
(n)
=@nams:::TONGUE: {フィンランド語}
=@nous:::CITIZEN: {フィンランド人}
Austrian
(a)
= adj::::O{オーストリアの}
= adj::::O{オーストリア人の} [SN<HUMAN>]
(n,0)
=@nous:::CITIZEN: {オーストリア人}
Belgian
(a)
= adj::::O{ベルギーの}
= adj::::O{ベルギー人の} [SN<HUMAN>]
(n,0)
=@nous:::CITIZEN: {ベルギー人}
Vietnamese
(a)
= adj::::O{ベトナムの}
= adj::::O{ベトナム人の} [SN<HUMAN>]
(n)
=@nams:::TONGUE: {ベトナム語}
=@nous:::CITIZEN: {ベトナム人}
Thai
(a)
= adj::::O{タイの}
= adj::::O{タイ人の} [SN<HUMAN>]
(n)
=@nams:::TONGUE: {タイ語}
=@nous:::CITIZEN: {タイ人}
Ugandan
(a)
= adj::::O{ウガンダの}
= adj::::O{ウガンダ人の} [SN<HUMAN>]
(n,0)
=@nous:::CITIZEN: {ウガンダ人}
Kenyan
(a)
= adj::::O{ケニアの}
= adj::::O{ケニア人の} [SN<HUMAN>]
(n,0)
=@nous:::CITIZEN: {ケニア人}
# Religions: the adjective and the believer (a Christian base: キリスト教の基盤).
Christian
(a)
= adj::::O{キリスト教の}
(n,0)
=@nous:::HUMAN: {キリスト教徒}
Muslim
(a)
= adj::::O{イスラム教の}
(n,0)
=@nous:::HUMAN: {イスラム教徒}
Buddhist
(a)
= adj::::O{仏教の}
(n,0)
=@nous:::HUMAN: {仏教徒}
Catholic
(a)
= adj::::O{カトリックの}
(n,0)
=@nous:::HUMAN: {カトリック教徒}
Protestant
(a)
= adj::::O{プロテスタントの}
(n,0)
=@nous:::HUMAN: {プロテスタント}
Hindu
(a)
= adj::::O{ヒンズー教の}
(n,0)
=@nous:::HUMAN: {ヒンズー教徒}
Jewish
(a)
= adj::::O{ユダヤの}
= adj::::O{ユダヤ人の} [SN<HUMAN>]
# Regions named by their side of a continent.
East Africa
(n)
= nams:::AREA: {東アフリカ}
West Africa
(n)
= nams:::AREA: {西アフリカ}
East Asia
(n)
= nams:::AREA: {東アジア}
# A centre in a name is the building, not a region (Kibaale Children's Centre).
Centre
(n)
= nous:::FACILITY: {センター}
