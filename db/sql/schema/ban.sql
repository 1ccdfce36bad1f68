CREATE TABLE ban (
  banemp  INTEGER NOT NULL,
  bancod  INTEGER NOT NULL,
  bannum  INTEGER DEFAULT 0 NOT NULL,
  bannom  VARCHAR(40),
  agenum  VARCHAR(10) DEFAULT '' NOT NULL,
  agenom  VARCHAR(40),
  bancmp  VARCHAR(3) DEFAULT '' NOT NULL,
  agecid  VARCHAR(30),
  ageest  VARCHAR(2),
  banide  VARCHAR(20) DEFAULT '' NOT NULL,
  banraz  VARCHAR(60) DEFAULT '' NOT NULL,
  CONSTRAINT pk_ban PRIMARY KEY (banemp, bancod)
);
