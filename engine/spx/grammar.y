/* The grammar of special expressions. Every rule computes the value of what
   it recognises: how many tokens it covers and its Japanese rendering; many
   set the category. The parse ends at the first reduction of expression. */

%define api.prefix {spx_yy}
%define api.pure full
%define api.token.prefix {SPX_}
%define api.header.include {"engine/spx/grammar.hpp"}

%code requires {
/* Declared here rather than with api.value.type, which would call the value
   trivial and let the parser move its stacks with memcpy. The stacks never
   grow: their size is the limit. */
struct SpxValue;
#define SPX_YYSTYPE SpxValue
#define SPX_YYSTYPE_IS_DECLARED 1
}

%code {
#include <cstdio>

#include "engine/spx/spx_internal.h"

#define yylex spx_yylex
#define yyerror spx_yyerror

/* The stacks hold 500 entries (a test builds the parser with fewer): the
   parser reports exhaustion when its last slot is taken, so it gets one
   more. */
#ifndef SPX_STACK_DEPTH
#define SPX_STACK_DEPTH 500
#endif
#define YYINITDEPTH (SPX_STACK_DEPTH + 1)
#define YYMAXDEPTH YYINITDEPTH

namespace {

const char* S(const SpxValue& v) {
    return v.text.c_str();
}

SpxValue value(int count, std::string text) {
    return {count, std::move(text)};
}

// Ends the parse with the expression.
#define ACCEPT(v)                  \
    do {                           \
        g_spxScan.accepted = (v);  \
        YYACCEPT;                  \
    } while (0)

void category(int c) {
    g_spxCategory = c;
}

// "am/pm hours時minutes分[seconds秒][ zone]" when the time's text reads back
// as numbers, else the fallback: "am/pm time" or "time zoneam/pm".
std::string clock(const SpxValue& ampm, const SpxValue& time, bool seconds,
                  const SpxValue* zone) {
    int h = 0, m = 0, s = 0;
    bool read = seconds ? std::sscanf(S(time), "%2d:%2d:%2d", &h, &m, &s) == 3
                        : std::sscanf(S(time), "%2d:%2d", &h, &m) == 2;
    if (!read)
        return zone ? spx_format("%s %s%s", S(time), S(*zone), S(ampm))
                    : spx_format("%s%s", S(ampm), S(time));
    std::string t = seconds ? spx_format("%s%d時%02d分%02d秒", S(ampm), h, m, s)
                            : spx_format("%s%d時%02d分", S(ampm), h, m);
    return zone ? spx_format("%s %s", t.c_str(), S(*zone)) : t;
}

}  // namespace
}

%token AFTER TO OF THE CENTURY AD_BC ERA RELATIVE_YEAR DECADES SEASON MONTH WEEKDAY
%token RELATIVE_WEEK DAY NOON DAY_PART AM_PM TIME_ZONE QUARTER HALF PAST OCLOCK
%token MINUTE_WORD MID FISCAL GNP BUDGET THE_YEAR ON LABEL_BEFORE LABEL_ORDINAL
%token LABEL_AFTER PATENT_DOCUMENT CLAIM RANGE_TO FILED STREET BANK BRANCH DEGREE TITLE
%token COURTESY FISCAL_YEAR TIMES PER_PERIOD PLACE EVERY TIME_UNITS FEW AGO
%token NUMBER WORD_NUMBER DIGIT_WORDS NUM_99 DECIMAL FRACTION WORD_FRACTION ORDINAL
%token ORDINAL_31 AS_WRITTEN ZERO_DIGIT NUM_12 NUM_24 WORD_12 NUM_31 NUM_59 NUM_YEAR
%token DECADE_NUMBER ITEM_NUMBER NUMBER_LETTER CAPWORD INITIAL PREFIXED_NAME CAPITALS
%token DOLLAR YEN COMMA COLON SLASH DASH APOSTROPHE OPEN_BRACKET CLOSE_BRACKET BAR

%start expression

/* Three shift/reduce and three reduce/reduce conflicts, resolved as yacc
   resolves them (shift first, then the earlier rule): a year written '97
   before a season, a number and a slash as the day of a day/month/'year
   date, and ZERO_DIGIT as a document number. The build silences them. */

%%

expression
    : datetime                  { ACCEPT($1); }
    | number_expression         { ACCEPT($1); }
    | name_expression           { ACCEPT($1); }
    | claim_reference           { category(1305); ACCEPT($1); }
    | OPEN_BRACKET              { category(1301); ACCEPT(value(1, "[")); }
    | CLOSE_BRACKET             { category(1302); ACCEPT(value(1, "]")); }
    | BAR                       { category(1303); ACCEPT(value(1, "|")); }
    | error                     { YYABORT; }
    ;

/* Dates and times */

datetime
    : time_with_date
    | date
    | year_expression
    | MID DASH year_expression  { $$ = value($1.count + $2.count + $3.count, spx_format("%s%s", S($3), S($1))); category(1103); }
    | fiscal_expression         { $$ = $1; category(1102); }
    ;

time_with_date
    : marked_time               { $$ = $1; yyerrok; }
    | marked_time error         { $$ = $1; }
    | marked_time date_link     { $$ = value($1.count + $2.count, spx_format("%s%s", S($2), S($1))); category(1107); }
    | marked_time WEEKDAY       { $$ = value($1.count + $2.count, spx_format("%sの%s", S($2), S($1))); }
    | clock_time                { $$ = $1; yyerrok; }
    | clock_time date_link      { $$ = value($1.count + $2.count, spx_format("%s%s", S($2), S($1))); category(1107); }
    | clock_time WEEKDAY        { $$ = value($1.count + $2.count, spx_format("%sの%s", S($2), S($1))); }
    | NOON WEEKDAY              { $$ = value($1.count + $2.count, spx_format("%sの%s", S($2), S($1))); category(1108); }
    | WEEKDAY DAY_PART          { $$ = value($1.count + $2.count, spx_format("%sの%s", S($1), S($2))); category(1108); }
    ;

marked_time
    : minute_part hour_part     { $$ = value($1.count + $2.count, spx_format("%s%s", S($2), S($1))); category(1107); }
    | number_to_24 AM_PM        { $$ = value($1.count + $2.count, spx_format("%s%s時", S($2), S($1))); category(1107); }
    | number_to_24 OCLOCK       { $$ = value($1.count + $2.count, spx_format("%s時", S($1))); category(1107); }
    | hm_time AM_PM             { $$ = value($1.count + $2.count, clock($2, $1, false, nullptr)); category(1110); }
    | hms_time AM_PM            { $$ = value($1.count + $2.count, clock($2, $1, true, nullptr)); category(1110); }
    | hm_time TIME_ZONE         { $$ = value($1.count + $2.count, spx_format("%s %s", S($1), S($2))); category(1110); }
    | hms_time TIME_ZONE        { $$ = value($1.count + $2.count, spx_format("%s %s", S($1), S($2))); category(1110); }
    | hm_time AM_PM TIME_ZONE   { $$ = value($1.count + $2.count + $3.count, clock($2, $1, false, &$3)); category(1110); }
    | hms_time AM_PM TIME_ZONE  { $$ = value($1.count + $2.count + $3.count, clock($2, $1, true, &$3)); category(1110); }
    ;

clock_time
    : hm_time                   { $$ = $1; category(1111); }
    | hms_time                  { $$ = $1; category(1112); }
    | hm_time error             { $$ = $1; yyerrok; category(1111); }
    | hms_time error            { $$ = $1; yyerrok; category(1112); }
    | AM_PM hm_time             { $$ = value($1.count + $2.count, clock($1, $2, false, nullptr)); category(1110); }
    | AM_PM hms_time            { $$ = value($1.count + $2.count, clock($1, $2, true, nullptr)); category(1110); }
    | AM_PM hm_time error       { $$ = value($1.count + $2.count, clock($1, $2, false, nullptr)); category(1110); }
    | AM_PM hms_time error      { $$ = value($1.count + $2.count, clock($1, $2, true, nullptr)); category(1110); }
    ;

hm_time
    : number_to_24 COLON number_to_59   { $$ = value($1.count + $2.count + $3.count, spx_format("%s:%s", S($1), S($3))); }
    | number_to_24 COLON ZERO_DIGIT     { $$ = value($1.count + $2.count + $3.count, spx_format("%s:%s", S($1), S($3))); }
    | ZERO_DIGIT COLON number_to_59     { $$ = value($1.count + $2.count + $3.count, spx_format("%s:%s", S($1), S($3))); }
    | ZERO_DIGIT COLON ZERO_DIGIT       { $$ = value($1.count + $2.count + $3.count, spx_format("%s:%s", S($1), S($3))); }
    ;

hms_time
    : hm_time COLON number_to_59        { $$ = value($1.count + $2.count + $3.count, spx_format("%s:%s", S($1), S($3))); }
    | hm_time COLON ZERO_DIGIT          { $$ = value($1.count + $2.count + $3.count, spx_format("%s:%s", S($1), S($3))); }
    ;

hour_part
    : number_to_24              { $$ = value($1.count, spx_format("%s時", S($1))); }
    | number_to_24 OCLOCK       { $$ = value($1.count + $2.count, spx_format("%s時", S($1))); }
    ;

minute_part
    : number_to_59 MINUTE_WORD  { $$ = value($1.count + $2.count, spx_format("%s%s", S($1), S($2))); }
    | HALF AFTER                { $$ = value($1.count + $2.count, "半"); }
    | QUARTER AFTER             { $$ = value($1.count + $2.count, "15分"); }
    | number_to_59 AFTER        { $$ = value($1.count + $2.count, spx_format("%s分", S($1))); }
    | HALF PAST                 { $$ = value($1.count + $2.count, "半"); }
    | QUARTER PAST              { $$ = value($1.count + $2.count, "15分"); }
    | number_to_59 PAST         { $$ = value($1.count + $2.count, spx_format("%s分", S($1))); }
    | HALF OF                   { $$ = value($1.count + $2.count, "30分前"); }
    | QUARTER OF                { $$ = value($1.count + $2.count, "15分前"); }
    | HALF TO                   { $$ = value($1.count + $2.count, "30分前"); }
    | QUARTER TO                { $$ = value($1.count + $2.count, "15分前"); }
    ;

date_link
    : ON date                   { $$ = value($1.count + $2.count, spx_format("%sの", S($2))); }
    | COMMA date                { $$ = value($1.count + $2.count, $2.text); }
    ;

date
    : month_date                { $$ = $1; yyerrok; }
    | weekday_part month_date   { $$ = value($1.count + $2.count, spx_format("%s%s", S($2), S($1))); category(1104); }
    | weekday_part RELATIVE_WEEK { $$ = value($1.count + $2.count, spx_format("%sの%s", S($2), S($1))); category(1104); }
    | MID DASH MONTH            { $$ = value($1.count + $2.count + $3.count, spx_format("%s%s", S($3), S($1))); category(1105); }
    | cardinal SLASH number_to_31 SLASH number_to_31
        { $$ = value($1.count + $2.count + $3.count + $4.count + $5.count, spx_format("%s/%s/%s", S($1), S($3), S($5))); category(1104); }
    | number_to_31 SLASH number_to_31 SLASH short_year
        { $$ = value($1.count + $2.count + $3.count + $4.count + $5.count, spx_format("%s/%s/%s", S($1), S($3), S($5))); category(1104); }
    | number_to_31 SLASH number_to_31 SLASH year_number
        { $$ = value($1.count + $2.count + $3.count + $4.count + $5.count, spx_format("%s/%s/%s", S($1), S($3), S($5))); category(1104); }
    | short_year SLASH number_to_31 SLASH number_to_31
        { $$ = value($1.count + $2.count + $3.count + $4.count + $5.count, spx_format("%s/%s/%s", S($1), S($3), S($5))); category(1104); }
    ;

weekday_part
    : WEEKDAY COMMA             { $$ = value($1.count + $2.count, $1.text); }
    | WEEKDAY                   { $$ = $1; }
    ;

month_date
    : MONTH COMMA day_number year_part
        { $$ = value($1.count + $2.count + $3.count + $4.count, spx_format("%s%s%s日", S($4), S($1), S($3))); yyerrok; category(1104); }
    | MONTH COMMA day_number error
        { $$ = value($1.count + $2.count + $3.count, spx_format("%s%s日", S($1), S($3))); yyerrok; category(1104); }
    | MONTH day_number year_part
        { $$ = value($1.count + $2.count + $3.count, spx_format("%s%s%s日", S($3), S($1), S($2))); yyerrok; category(1104); }
    | MONTH day_number error
        { $$ = value($1.count + $2.count, spx_format("%s%s日", S($1), S($2))); yyerrok; category(1104); }
    | day_number OF MONTH year_part
        { $$ = value($1.count + $2.count + $3.count + $4.count, spx_format("%s%s%s日", S($4), S($3), S($1))); category(1104); }
    | day_number OF MONTH error
        { $$ = value($1.count + $2.count + $3.count, spx_format("%s%s日", S($3), S($1))); category(1104); }
    | day_number DAY OF MONTH year_part
        { $$ = value($1.count + $2.count + $3.count + $4.count + $5.count, spx_format("%s%s%s日", S($5), S($4), S($1))); category(1104); }
    | day_number DAY OF MONTH error
        { $$ = value($1.count + $2.count + $3.count + $4.count, spx_format("%s%s日", S($4), S($1))); category(1104); }
    | day_number MONTH year_part
        { $$ = value($1.count + $2.count + $3.count, spx_format("%s%s%s日", S($3), S($2), S($1))); category(1104); }
    | day_number MONTH error
        { $$ = value($1.count + $2.count, spx_format("%s%s日", S($2), S($1))); category(1104); }
    | MONTH COMMA day_number range_mark day_number year_part
        { $$ = value($1.count + $2.count + $3.count + $4.count + $5.count + $6.count, spx_format("%s%s%s%s%s日", S($6), S($1), S($3), S($4), S($5))); category(1104); }
    | MONTH COMMA day_number range_mark day_number error
        { $$ = value($1.count + $2.count + $3.count + $4.count + $5.count, spx_format("%s%s%s%s日", S($1), S($3), S($4), S($5))); category(1104); }
    | MONTH day_number range_mark day_number year_part
        { $$ = value($1.count + $2.count + $3.count + $4.count + $5.count, spx_format("%s%s%s%s%s日", S($5), S($1), S($2), S($3), S($4))); category(1104); }
    | MONTH day_number range_mark day_number error
        { $$ = value($1.count + $2.count + $3.count + $4.count, spx_format("%s%s%s%s日", S($1), S($2), S($3), S($4))); category(1104); }
    | MONTH year_part
        { $$ = value($1.count + $2.count, spx_format("%s%s", S($2), S($1))); category(1105); }
    | MONTH range_mark MONTH year_part
        { $$ = value($1.count + $2.count + $3.count + $4.count, spx_format("%s%s%s%s", S($4), S($1), S($2), S($3))); category(1105); }
    ;

year_part
    : %empty                    { $$ = value(0, ""); }
    | year                      { $$ = value($1.count, spx_format("%s年", S($1))); }
    | COMMA year                { $$ = value($1.count + $2.count, spx_format("%s年", S($2))); }
    | OF year                   { $$ = value($1.count + $2.count, spx_format("%s年", S($2))); }
    | RELATIVE_YEAR             { $$ = $1; }
    ;

short_year
    : APOSTROPHE number_to_99   { $$ = value($1.count + $2.count, spx_format("'%s", S($2))); category(1212); }
    ;

year
    : short_year
    | year_number
    ;

day_number
    : number_to_31
    | ORDINAL_31
    ;

/* Years, decades and fiscal years */

year_expression
    : THE_YEAR cardinal AD_BC   { $$ = value($1.count + $2.count + $3.count, spx_format("%s%s年", S($3), S($2))); category(1103); }
    | THE_YEAR cardinal         { $$ = value($1.count + $2.count, spx_format("%s年", S($2))); category(1103); }
    | cardinal AD_BC            { $$ = value($1.count + $2.count, spx_format("%s%s年", S($2), S($1))); category(1103); }
    | AD_BC cardinal            { $$ = value($1.count + $2.count, spx_format("%s%s年", S($1), S($2))); category(1103); }
    | ERA cardinal              { $$ = value($1.count + $2.count, spx_format("%s%s年", S($1), S($2))); category(1103); }
    | ordinal_number CENTURY    { $$ = value($1.count + $2.count, spx_format("%s%s", S($1), S($2))); category(1103); }
    | THE decade                { $$ = value($1.count + $2.count, spx_format("%s年代", S($2))); category(1103); }
    | decade                    { $$ = value($1.count, spx_format("%s年代", S($1))); category(1103); }
    | word_amount DECADES       { $$ = value($1.count + $2.count, spx_format("%s0年", S($1))); category(1103); }
    | short_year
    | short_year range_mark short_year
        { $$ = value($1.count + $2.count + $3.count, spx_format("%s%s%s", S($1), S($2), S($3))); }
    | year SEASON               { $$ = value($1.count + $2.count, spx_format("%s%s", S($1), S($2))); category(1103); }
    | SEASON year_number        { $$ = value($1.count + $2.count, spx_format("%s年の%s", S($2), S($1))); category(1103); }
    | season_span               { $$ = $1; category(1106); }
    | time_ago                  { $$ = $1; category(1106); }
    | short_year SEASON         { $$ = value($1.count + $2.count, spx_format("%s%s", S($1), S($2))); category(1103); }
    ;

/* A time counted back from now: 5 years ago 5年前. */
time_ago
    : cardinal TIME_UNITS AGO   { $$ = value($1.count + $2.count + $3.count, spx_format("%s%s前", S($1), S($2))); }
    | word_number TIME_UNITS AGO
        { $$ = value($1.count + $2.count + $3.count, spx_format("%s%s前", S($1), S($2))); }
    ;

/* From one season of a year to another: 1994年の夏から1995年の夏まで. */
season_span
    : SEASON year_number TO SEASON year_number
        { $$ = value($1.count + $2.count + $3.count + $4.count + $5.count, spx_format("%s年の%sから%s年の%sまで", S($2), S($1), S($5), S($4))); }
    ;

decade
    : APOSTROPHE DECADE_NUMBER  { $$ = value($1.count + $2.count, $2.text); }
    | DECADE_NUMBER
    ;

fiscal_expression
    : FISCAL year               { $$ = value($1.count + $2.count, spx_format("%s%s", S($2), S($1))); }
    | FISCAL_YEAR year          { $$ = value($1.count + $2.count, spx_format("%s%s", S($2), S($1))); }
    | year GNP                  { $$ = value($1.count + $2.count, spx_format("%s年度%s", S($1), S($2))); }
    | THE year BUDGET           { $$ = value($1.count + $2.count + $3.count, spx_format("%s年度%s", S($2), S($3))); }
    ;

/* Numbers, money and document numbers */

number_expression
    : plain_amount
    | word_amount               { $$ = $1; yyerrok; }
    | ordinal_number            { $$ = $1; category(1201); }
    | written_number            { $$ = $1; category(1210); }
    | money                     { $$ = $1; category(1207); }
    | labelled_number           { $$ = $1; category(1209); }
    | patent_reference          { $$ = $1; category(1209); }
    | ITEM_NUMBER               { $$ = $1; category(1206); }
    | count_of_times            { $$ = $1; category(1213); }
    ;

/* How often: three times 3回, three times a day 1日に3回, every 5 minutes 5分ごとに. */
count_of_times
    : cardinal TIMES            { $$ = value($1.count + $2.count, spx_format("%s%s", S($1), S($2))); }
    | word_number TIMES         { $$ = value($1.count + $2.count, spx_format("%s%s", S($1), S($2))); }
    | cardinal TIMES PER_PERIOD
        { $$ = value($1.count + $2.count + $3.count, spx_format("%sに%s%s", S($3), S($1), S($2))); }
    | word_number TIMES PER_PERIOD
        { $$ = value($1.count + $2.count + $3.count, spx_format("%sに%s%s", S($3), S($1), S($2))); }
    /* Every so many units of time: every 5 minutes 5分ごとに. */
    | EVERY cardinal TIME_UNITS
        { $$ = value($1.count + $2.count + $3.count, spx_format("%s%sごとに", S($2), S($3))); }
    | EVERY word_number TIME_UNITS
        { $$ = value($1.count + $2.count + $3.count, spx_format("%s%sごとに", S($2), S($3))); }
    | EVERY FEW TIME_UNITS      { $$ = value($1.count + $2.count + $3.count, spx_format("数%sごとに", S($3))); }
    ;

money
    : DOLLAR plain_amount       { $$ = value($1.count + $2.count, spx_format("%sドル", S($2))); }
    | DOLLAR word_amount        { $$ = value($1.count + $2.count, spx_format("%sドル", S($2))); }
    | YEN plain_amount          { $$ = value($1.count + $2.count, spx_format("%s円", S($2))); }
    | YEN word_amount           { $$ = value($1.count + $2.count, spx_format("%s円", S($2))); }
    ;

labelled_number
    : LABEL_AFTER document_number   { $$ = value($1.count + $2.count, spx_format("%s%s", S($2), S($1))); }
    | LABEL_ORDINAL document_number { $$ = value($1.count + $2.count, spx_format("第%s%s", S($2), S($1))); }
    | LABEL_BEFORE document_number  { $$ = value($1.count + $2.count, spx_format("%s%s", S($1), S($2))); }
    ;

patent_reference
    : PATENT_DOCUMENT document_number
        { $$ = value($1.count + $2.count, spx_format("%s%s号", S($1), S($2))); }
    | PATENT_DOCUMENT document_number FILED date
        { $$ = value($1.count + $2.count + $3.count + $4.count, spx_format("%sに%sの%s%s号", S($4), S($3), S($1), S($2))); }
    | PATENT_DOCUMENT document_number FILED ON date
        { $$ = value($1.count + $2.count + $3.count + $4.count + $5.count, spx_format("%sに%sの%s%s号", S($5), S($3), S($1), S($2))); }
    | document_number FILED date
        { $$ = value($1.count + $2.count + $3.count, spx_format("%sに%sの第%s号", S($3), S($2), S($1))); }
    | document_number FILED ON date
        { $$ = value($1.count + $2.count + $3.count + $4.count, spx_format("%sに%sの第%s号", S($4), S($2), S($1))); }
    ;

claim_reference
    : CLAIM document_number     { $$ = value($1.count + $2.count, spx_format("%s%s", S($1), S($2))); }
    ;

document_number
    : written_number
    | plain_amount
    | word_amount
    | ZERO_DIGIT
    | NUMBER_LETTER
    ;

ordinal_number
    : ORDINAL
    | ORDINAL_31
    ;

written_number
    : AS_WRITTEN
    | AS_WRITTEN error          { $$ = $1; }
    | ZERO_DIGIT
    | written_number range_mark AS_WRITTEN
        { $$ = value($1.count + $2.count + $3.count, spx_format("%s%s%s", S($1), S($2), S($3))); }
    ;

word_amount
    : word_number               { $$ = $1; yyerrok; }
    | WORD_FRACTION             { $$ = $1; category(1211); }
    | word_number error         { $$ = $1; }
    ;

word_number
    : WORD_NUMBER               { $$ = $1; category(1203); }
    | DIGIT_WORDS               { $$ = $1; category(1203); }
    | WORD_12                   { $$ = $1; category(1204); }
    | word_number range_mark WORD_NUMBER
        { $$ = value($1.count + $2.count + $3.count, spx_format("%s%s%s", S($1), S($2), S($3))); category(1200); }
    | word_number range_mark DIGIT_WORDS
        { $$ = value($1.count + $2.count + $3.count, spx_format("%s%s%s", S($1), S($2), S($3))); category(1200); }
    | word_number range_mark WORD_12
        { $$ = value($1.count + $2.count + $3.count, spx_format("%s%s%s", S($1), S($2), S($3))); category(1204); }
    ;

plain_amount
    : amount
    | amount range_mark amount  { $$ = value($1.count + $2.count + $3.count, spx_format("%s%s%s", S($1), S($2), S($3))); }
    ;

amount
    : cardinal
    | cardinal error            { $$ = $1; }
    | DECIMAL                   { $$ = $1; category(1200); }
    | DECIMAL error             { $$ = $1; category(1200); }
    | FRACTION                  { $$ = $1; category(1211); }
    | FRACTION error            { $$ = $1; category(1211); }
    | cardinal FRACTION         { $$ = value($1.count + $2.count, spx_format("%s %s", S($1), S($2))); category(1211); }
    ;

cardinal
    : number_to_99
    | year_number
    | NUMBER                    { $$ = $1; category(1203); }
    ;

year_number
    : NUM_YEAR                  { $$ = $1; category(1202); }
    ;

number_to_99
    : number_to_59
    | NUM_99                    { $$ = $1; category(1203); }
    ;

number_to_59
    : number_to_31
    | NUM_59                    { $$ = $1; category(1205); }
    ;

number_to_31
    : number_to_24
    | NUM_31                    { $$ = $1; category(1205); }
    ;

number_to_24
    : NUM_12                    { $$ = $1; category(1204); }
    | NUM_24                    { $$ = $1; category(1204); }
    ;

range_mark
    : RANGE_TO                  { $$ = value($1.count, "～"); }
    | DASH                      { $$ = value($1.count, "-"); }
    ;

/* Names and streets */

name_expression
    : person
    | street_expression
    ;

person
    : person_detail
    | title_part name           { $$ = value($1.count + $2.count, spx_format("%s%s", S($2), S($1))); category(1002); }
    | title_part                { $$ = $1; category(1002); }
    | COURTESY surname          { $$ = value($1.count + $2.count, spx_format("%s%s", S($2), S($1))); category(1002); }
    ;

/* After Dr., Mr. and the like a surname alone is enough. */
surname
    : name_end
    | full_name
    ;

person_detail
    : name COMMA cardinal COMMA DEGREE
        { $$ = value($1.count + $2.count + $3.count + $4.count + $5.count, spx_format("%s(%s)%s", S($1), S($3), S($5))); category(1002); }
    | name COMMA DEGREE COMMA cardinal
        { $$ = value($1.count + $2.count + $3.count + $4.count + $5.count, spx_format("%s%s(%s)", S($1), S($3), S($5))); category(1002); }
    | name COMMA DEGREE         { $$ = value($1.count + $2.count + $3.count, spx_format("%s%s", S($1), S($3))); category(1002); }
    | name COMMA                { $$ = value($1.count + $2.count, $1.text); }
    | name
    ;

title_part
    : DEGREE
    | title
    ;

title
    : TITLE
    ;

name
    : full_name                 { $$ = $1; category(1003); }
    ;

full_name
    : name_start name_start name_end
        { $$ = value($1.count + $2.count + $3.count, spx_format("%s %s %s", S($1), S($2), S($3))); }
    | name_start name_end       { $$ = value($1.count + $2.count, spx_format("%s %s", S($1), S($2))); }
    ;

name_start
    : INITIAL
    | CAPWORD
    ;

name_end
    : CAPWORD
    | PREFIXED_NAME
    ;

street_expression
    : street                    { $$ = $1; category(1001); }
    | CAPWORD PLACE             { $$ = value($1.count + $2.count, spx_format("%s%s", S($1), S($2))); category(1001); }
    ;

street
    : ordinal_number STREET     { $$ = value($1.count + $2.count, spx_format("%s番街", S($1))); }
    | CAPWORD STREET            { $$ = value($1.count + $2.count, spx_format("%s%s", S($1), S($2))); }
    /* The house number of an address is no reading of its own. */
    | cardinal CAPWORD STREET   { $$ = value($1.count + $2.count + $3.count, spx_format("%s%s%s番地", S($2), S($3), S($1))); g_spxScan.first.state = SpxFirstToken::None; }
    ;

%%
