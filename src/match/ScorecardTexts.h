// The number texts of the match panels: overs, run rates, strike rates and economy, each as the
// cards show it, and the "#" templates of the break panels. A zero divisor reads as 0, never as
// NaN or infinity.
#pragma once

#include <string>

namespace ScorecardTexts {

// Whole overs "." remaining balls: 76 balls read "12.4".
std::string Overs(int balls);
// The scorecard's strike rate: the whole part of runs x 100 / balls, "0" with no ball faced.
std::string WholeStrikeRate(int runs, int balls);
// Rounded to two decimals (halves to the even neighbour) in the shortest form: 6, 6.67, 7.5.
std::string Rounded(float value);
// Runs per over of a bowler, rounded; "0" with no ball bowled.
std::string Economy(int runs, int balls);
// The exit card's strike rate, rounded (7 off 9 gives 77.78); "0" with no ball faced.
std::string RoundedStrikeRate(int runs, int balls);
// A run rate with two fixed decimals; anything not finite reads 0.00.
std::string FixedRate(float rate);
// Runs per over with a whole or fractional divisor; 0 when there is nothing to divide by.
float RunRate(float runs, float overs);
// Every "#" of the text replaced by the value; "" when the text holds no "#".
std::string ReplaceHash(const std::string& text, const std::string& value);

}  // namespace ScorecardTexts
