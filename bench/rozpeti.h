#pragma once
// The ratio of each alternated pair as min / median / max, and the medians of
// both sides.
#include <algorithm>
#include <vector>

struct Rozpeti {
  double min, median, max;
  double medianCitatele, medianJmenovatele;
};

inline Rozpeti RozpetiPomeru(std::vector<double> citatele, std::vector<double> jmenovatele) {
  std::vector<double> pomery;
  for (size_t i = 0; i < citatele.size(); ++i) pomery.push_back(citatele[i] / jmenovatele[i]);
  std::sort(pomery.begin(), pomery.end());
  std::sort(citatele.begin(), citatele.end());
  std::sort(jmenovatele.begin(), jmenovatele.end());
  const size_t s = pomery.size() / 2;
  return {pomery.front(), pomery[s], pomery.back(), citatele[s], jmenovatele[s]};
}
