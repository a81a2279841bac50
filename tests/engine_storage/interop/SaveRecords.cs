// The save records as the game's managed build declares them: compiled into a library named
// Assembly-CSharp, so that the formatter records the same library and class names.
using System;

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
