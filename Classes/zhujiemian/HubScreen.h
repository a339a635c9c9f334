#pragma once

/// Every screen that the hub can show. ScreenTable.cpp says what each is made of and how it opens.
enum class HubScreen {
    // The home page
    Home,

    // The bag and the pet details
    Bag,
    PetLock,
    PetDetails,

    // The other menu, bulletins and offers
    OtherMenu,
    Settings,
    RedeemCode,
    Bulletins,
    BulletinText,
    VipPackages,
    FirstRecharge,

    // Battle results
    BattleResult,
    BattleResultPoints,

    // Chapters and stages
    AdventureChapters,
    AdventureStages,
    EventChapters,
    EventStages,
    StageInfo,
    MonsterPreview,

    // Reinforcements and teams
    Reinforcements,
    StartConfirmation,
    TeamEditor,
    SlotPicker,
    PetActions,

    // The competition
    Competition,

    // The pet menu and enhancement
    PetMenu,
    EnhancePicker,
    Enhancement,
    FeedPicker,
    EnhanceEffect,
    EnhanceResult,

    // Evolution
    EvolutionPicker,
    Evolution,
    EvolutionEffect,

    // Summoning
    Summon,
    SummonEffect,
    SummonResult,
    MiracleExchange,
    PointSummon,

    // Materials
    Materials,
    MaterialInfo,

    // The collection book
    Collection,

    // Selling
    Selling,

    // Friends
    Social,
    SocialConfirmation,
    Friends,
    FriendActions,
    WriteMail,
    FriendRequests,
    PlayerSearch,
    Invitation,

    // Mail
    SystemMail,
    SystemMailReader,
    FriendMail,
    FriendMailReader,

    // Customer service
    ServiceChat,

    // Sign-in and tasks
    Activities,
    WeekSignIn,
    MonthSignIn,
    VipRewards,

    // The older reward hub
    OlderRewards,

    // Achievements and leaderboards
    Achievements,
    StageLeaders,
    HitsLeaders,
    OtherLeaders,
    SpendingLeaders,

    // Shops
    Shops,
    CoinShop,
    ExperienceShop,
    EvolutionShop,
    LimitedShop,
    TicketShop,
    CrystalShop,
    MonthCard,
    SpecialOffer,

    // Limited-time events
    Events,
    SummonEvent,
    EggSmashing,
    FortuneCat,
    SpendingRankRewards,
    RechargeRewards,
    DailySpending,
    DailyRecharge,
};
