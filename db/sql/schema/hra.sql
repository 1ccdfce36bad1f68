-- Contractual working hours of an employer: morning start, lunch, afternoon start and leaving time
-- ("08:00", "12:00", "13:00", "17:00"; an afternoon of ":" when the day has one shift).
CREATE TABLE hra (
  empreg  INTEGER NOT NULL,
  hracod  INTEGER NOT NULL,
  hraman  VARCHAR(5),
  hraalm  VARCHAR(5),
  hratde  VARCHAR(5),
  hrasda  VARCHAR(5),
  CONSTRAINT pk_hra PRIMARY KEY (empreg, hracod)
);
