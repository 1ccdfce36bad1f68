-- Company bank accounts.
CREATE TABLE cco (
  ccoemp  INTEGER NOT NULL,
  ccocod  INTEGER NOT NULL,
  banc_c  VARCHAR(15) NOT NULL,
  bannum  VARCHAR(3),
  bannom  VARCHAR(40),
  bancmp  VARCHAR(3),
  agenum  VARCHAR(5),
  agenom  VARCHAR(30),
  agecid  VARCHAR(30),
  ageest  VARCHAR(2),
  banide  VARCHAR(12),
  banedo  VARCHAR(12),
  bancgc  VARCHAR(14),
  banraz  VARCHAR(5),
  CONSTRAINT pk_cco PRIMARY KEY (ccoemp, ccocod, banc_c)
);
