#include <gtest/gtest.h>

#include "app/messages/messages.h"

namespace {

constexpr short kInfo = 0, kQuestion = 1, kWarning = 2, kError = 3;

struct Row {
    int code;
    UINT id;
    short severity;
};

// Every code with a message, then codes without one.
const Row kRows[] = {
    {-101, 41000, kError},     {-102, 41001, kError},     {-103, 41002, kWarning},
    {-104, 41003, kError},     {-105, 41004, kError},     {-106, 41005, kError},
    {-107, 41006, kWarning},   {-110, 41007, kWarning},   {-111, 41008, kError},
    {-112, 41009, kError},     {-113, 41010, kWarning},   {-1000, 41050, kWarning},
    {-1001, 41051, kWarning},  {-1002, 41052, kError},    {-1003, 41053, kWarning},
    {-1004, 41054, kError},    {-1005, 41055, kError},    {-1006, 41056, kWarning},
    {-1007, 41057, kWarning},  {-1008, 41058, kWarning},  {-1009, 41059, kWarning},
    {-1010, 41060, kError},    {-1011, 41061, kError},    {-1012, 41062, kWarning},
    {-2000, 41070, kWarning},  {-2001, 41071, kWarning},  {-2002, 41072, kWarning},
    {-2003, 41073, kWarning},  {-2004, 41074, kWarning},  {-2005, 41075, kWarning},
    {-2006, 41076, kWarning},  {-2007, 41077, kWarning},  {-2008, 41078, kWarning},
    {-2009, 41079, kWarning},  {-2010, 41080, kWarning},  {-2011, 41081, kWarning},
    {-2012, 41082, kError},    {-2013, 41083, kWarning},  {-2014, 41084, kWarning},
    {-2015, 41085, kWarning},  {-2016, 41086, kWarning},  {-2017, 41087, kWarning},
    {-3000, 41090, kWarning},  {-3001, 41091, kInfo},     {-3002, 41092, kWarning},
    {-3003, 41093, kWarning},  {-4000, 41100, kWarning},  {-4001, 41101, kWarning},
    {-4002, 41102, kQuestion}, {-4003, 41103, kQuestion}, {-4004, 41104, kQuestion},
    {-4005, 41105, kQuestion}, {-4006, 41106, kQuestion}, {-4007, 41107, kWarning},
    {-4008, 41108, kQuestion}, {-4010, 41110, kError},    {-4011, 41111, kWarning},
    {-4012, 41112, kWarning},  {-4013, 41113, kWarning},  {-4015, 41115, kWarning},
    {-4820, 40820, kQuestion}, {-4821, 40821, kInfo},     {-4822, 40822, kInfo},
    {-4840, 40840, kInfo},     {-4882, 40882, kInfo},     {-4883, 40883, kInfo},
    {-4884, 40884, kInfo},     {-4885, 40885, kError},    {-4886, 40886, kError},
    {-4887, 40887, kError},    {-4900, 40900, kError},    {-4901, 40901, kError},
    {-4902, 40902, kInfo},     {-4903, 40903, kInfo},     {-4904, 40904, kInfo},
    {-4905, 40905, kInfo},     {-4906, 40906, kInfo},     {-4907, 40907, kInfo},
    {-4908, 40908, kInfo},     {-4909, 40909, kInfo},     {-4910, 40910, kInfo},
    {-4911, 40911, kInfo},     {-4912, 40912, kError},    {-4913, 40913, kError},
    {-4914, 40914, kInfo},     {-4915, 40915, kInfo},     {-4916, 40916, kInfo},
    {-4939, 40939, kInfo},     {-4940, 40940, kError},    {-4941, 40941, kError},
    {-4949, 40949, kError},    {-4950, 40950, kError},    {-4951, 40951, kWarning},
    {-4959, 40959, kError},    {-4960, 40960, kInfo},     {-4961, 40961, kError},
    {-4962, 40962, kError},    {-4963, 40963, kError},    {-4969, 40969, kInfo},
    {-4996, 40816, kWarning},  {-4997, 40817, kWarning},  {-4998, 40818, kWarning},
    {-4999, 40819, kWarning},  {-9998, 41190, kWarning},  {-9999, 41191, kError},
    {-10000, 40800, kWarning}, {-10001, 40801, kWarning}, {-10002, 40802, kWarning},
    {-10003, 40803, kWarning}, {-10004, 40804, kWarning}, {-10005, 40805, kWarning},
    {-10006, 40806, kWarning}, {-10007, 40807, kWarning}, {-10008, 40808, kWarning},
    {-30000, 40850, kWarning}, {-30001, 40851, kWarning}, {-30002, 40852, kWarning},
    {-30003, 40853, kWarning}, {-30004, 40854, kWarning}, {-30005, 40855, kWarning},
    {-30006, 40856, kWarning}, {-30007, 40857, kWarning}, {-30008, 40858, kWarning},
    {-30009, 40859, kWarning}, {-30010, 40860, kWarning}, {-30011, 40861, kError},
    {-108, 0, kWarning},       {-109, 0, kWarning},       {-4009, 0, kWarning},
    {-4020, 0, kWarning},      {-4021, 0, kWarning},      {-4040, 0, kWarning},
    {-100, 0, kWarning},       {-999, 0, kWarning},       {-11, 0, kWarning},
    {5, 0, kWarning},          {0, 0, kWarning},          {1, 0, kWarning},
    {-65637, 0, kWarning},  // beyond 16 bits: not taken for -101
};

TEST(StatusMessageId, MapsEveryCodeToItsIdAndSeverity) {
    for (const Row& row : kRows) {
        short severity = -1;
        EXPECT_EQ(GetStatusMessageId(row.code, &severity), row.id) << row.code;
        EXPECT_EQ(severity, row.severity) << row.code;
        EXPECT_EQ(GetStatusMessageId(row.code, nullptr), row.id) << row.code;
    }
}

}  // namespace
