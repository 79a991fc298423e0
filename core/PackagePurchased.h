// What the last purchased store pack contained, for the purchase confirmation.
#pragma once

class PackagePurchased {
public:
    int CoinAmount = 0;
    int AnsAmount = 0;
    int HintAmount = 0;

    void UpdateValues(int coins, int answers, int hints) {
        CoinAmount = coins;
        AnsAmount = answers;
        HintAmount = hints;
    }
};
