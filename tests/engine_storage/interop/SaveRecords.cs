// The save records as the game declares them: compiled into a library named Blackjack, of
// version 1.0.0.0, so that the formatter records the same library and class names.
using System;
using System.Reflection;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public class PlayerData {
    public long Coin;
    public int CurrentLevel;
}

[Serializable]
public class StatisticData {
    public long TotalTime;
    public int TotalWin;
    public int TotalLose;
    public int TotalPush;
    public int NumberBlackJack;
    public int NumberBusts;
    public long HighestBet;
    public long HighestGain;
}

[Serializable]
public class SaveDailyReward {
    public string StartDay;
    public int IndexDay;
    public bool AllowGetReward;
}
